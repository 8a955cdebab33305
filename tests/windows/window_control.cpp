// SPDX-License-Identifier: LicenseRef-Zahlomat
// Reads and works another program's window by its controls, as the tests of
// the installer need: the window is found by its exact title, a control by
// its class or its text (without the '&' of its access key). Prints UTF-8.
//   window_control list TITLE          every control: class, checked state, text
//   window_control text TITLE CLASS    the whole text of the first control of that class
//   window_control click TITLE TEXT    presses the button of that text
//   window_control tick TITLE TEXT     ticks the check box of that text
//   window_control press TITLE ID      presses the button of that control ID
//   window_control direction TITLE     "rtl" where the window or its labels are laid
//                                      out or read from right to left, else "ltr"
//   window_control cut TITLE [ID=POINTS[b]...]
//                                      every visible label or button whose text needs
//                                      more room than it has, with both sizes; measured
//                                      in the dialog font (MS Shell Dlg, 8 points) but
//                                      for the IDs named: a font cannot be asked of
//                                      another process's control
// A press is posted as the button's notice to its dialog, never sent: the
// page it leads to may take its time, and a window that is not active (no
// window manager) may ignore a simulated click.
// Exits with 1 when the window or the control is not there, or the button
// is greyed out.
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct Control {
    HWND window;
    std::wstring className, text;
};

std::wstring textOf(HWND window)
{
    std::wstring text(size_t(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(size_t(SendMessageW(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()))));
    return text;
}

std::wstring withoutAccessKey(std::wstring text)
{
    std::erase(text, L'&');
    return text;
}

BOOL CALLBACK collect(HWND window, LPARAM found)
{
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    reinterpret_cast<std::vector<Control>*>(found)->push_back({window, className, textOf(window)});
    return TRUE;
}

// The dialog font of the pages, and the fonts of those controls whose IDs
// the command line names: ID=POINTS, with "b" after the points for bold.
struct Fonts {
    std::vector<std::pair<int, HFONT>> byId;
    HFONT dialog;
};

HFONT dialogFont(int points, bool bold)
{
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
}

Fonts fontsFrom(int count, wchar_t** specs)
{
    Fonts fonts{{}, dialogFont(8, false)};
    for (int i = 0; i < count; ++i) {
        wchar_t* rest = nullptr;
        const int id = int(std::wcstol(specs[i], &rest, 10));
        const int points = *rest == L'=' ? int(std::wcstol(rest + 1, &rest, 10)) : 8;
        fonts.byId.emplace_back(id, dialogFont(points, *rest == L'b'));
    }
    return fonts;
}

HFONT fontOf(const Fonts& fonts, HWND window)
{
    for (const auto& [id, font] : fonts.byId)
        if (GetDlgCtrlID(window) == id)
            return font;
    return fonts.dialog;
}

// Whether a label's or a button's text needs more room than the control
// gives it, laid out as the control lays it out: wrapped to its width, or on
// one line. A check box or a radio button gives part of its width to its
// box, a push button to its frame. A line whose descenders are clipped still
// reads whole.
bool isCut(const Control& c, const Fonts& fonts, SIZE& need, SIZE& have)
{
    if (c.text.empty() || !IsWindowVisible(c.window))
        return false;
    RECT client;
    GetClientRect(c.window, &client);
    have = {client.right, client.bottom};
    const LONG style = GetWindowLongW(c.window, GWL_STYLE);
    UINT format = DT_SINGLELINE;
    if (c.className == L"Static") {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
            return false; // a picture, a frame or an owner-drawn control
        if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT)
            format = DT_WORDBREAK;
        if (style & SS_NOPREFIX)
            format |= DT_NOPREFIX;
    } else if (c.className == L"Button") {
        const LONG type = style & BS_TYPEMASK;
        if (type == BS_GROUPBOX || type == BS_OWNERDRAW)
            return false;
        const bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
                         type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
        have.cx -= box ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 2 * GetSystemMetrics(SM_CXEDGE) + 2;
        if (style & BS_MULTILINE)
            format = DT_WORDBREAK;
    } else {
        return false;
    }
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, fontOf(fonts, c.window));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    RECT room = {0, 0, have.cx, 0};
    DrawTextW(dc, c.text.c_str(), int(c.text.size()), &room, DT_CALCRECT | DT_EXPANDTABS | format);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    need = {room.right, room.bottom};
    return need.cx > have.cx || need.cy - metrics.tmDescent > have.cy;
}

void print(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return 2;
    const std::wstring command = argv[1];
    const HWND top = FindWindowW(nullptr, argv[2]);
    if (!top)
        return 1;
    std::vector<Control> controls;
    EnumChildWindows(top, collect, LPARAM(&controls));
    if (command == L"list") {
        for (const Control& c : controls) {
            const bool checked = SendMessageW(c.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
            print(c.className + (checked ? L"\tchecked\t" : L"\t\t") + c.text + L"\n");
        }
        return 0;
    }
    if (command == L"direction") {
        const auto rightToLeft = [](HWND window) {
            return (GetWindowLongW(window, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) != 0;
        };
        bool rtl = rightToLeft(top);
        for (const Control& c : controls)
            rtl = rtl || (c.className == L"Static" && IsWindowVisible(c.window) && rightToLeft(c.window));
        print(rtl ? L"rtl\n" : L"ltr\n");
        return 0;
    }
    if (command == L"cut") {
        const Fonts fonts = fontsFrom(argc - 3, argv + 3);
        for (const Control& c : controls) {
            SIZE need, have;
            if (isCut(c, fonts, need, have))
                print(c.className + L"\t" + c.text + L"\tneeds " + std::to_wstring(need.cx) + L"x" +
                      std::to_wstring(need.cy) + L", has " + std::to_wstring(have.cx) + L"x" +
                      std::to_wstring(have.cy) + L"\n");
        }
        return 0;
    }
    if (argc != 4)
        return 2;
    for (const Control& c : controls) {
        if (command == L"text" && c.className == argv[3]) {
            print(c.text);
            return 0;
        }
        const bool named = command == L"press" ? GetDlgCtrlID(c.window) == _wtoi(argv[3])
                                               : withoutAccessKey(c.text) == argv[3];
        if (named && IsWindowVisible(c.window) && IsWindowEnabled(c.window)) {
            if (command == L"tick")
                SendMessageW(c.window, BM_SETCHECK, BST_CHECKED, 0);
            else if (command != L"click" && command != L"press")
                return 2;
            PostMessageW(GetParent(c.window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(c.window), BN_CLICKED),
                         LPARAM(c.window));
            return 0;
        }
    }
    return 1;
}
