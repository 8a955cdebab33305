// SPDX-License-Identifier: LicenseRef-Zahlomat
// Reads and works another program's window by its controls, as the tests of
// the installer need: the window is found by its exact title, a control by
// its class or its text (without the '&' of its access key). Prints UTF-8.
//   window_control list TITLE          every control: class, checked state, text
//   window_control text TITLE CLASS    the whole text of the first control of that class
//   window_control click TITLE TEXT    presses the button of that text
//   window_control tick TITLE TEXT     ticks the check box of that text
// A press is posted as the button's notice to its dialog, never sent: the
// page it leads to may take its time, and a window that is not active (no
// window manager) may ignore a simulated click.
// Exits with 1 when the window or the control is not there.
#include <cstdio>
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
    if (argc != 4)
        return 2;
    for (const Control& c : controls) {
        if (command == L"text" && c.className == argv[3]) {
            print(c.text);
            return 0;
        }
        if (withoutAccessKey(c.text) == argv[3] && IsWindowVisible(c.window)) {
            if (command == L"tick")
                SendMessageW(c.window, BM_SETCHECK, BST_CHECKED, 0);
            else if (command != L"click")
                return 2;
            PostMessageW(GetParent(c.window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(c.window), BN_CLICKED),
                         LPARAM(c.window));
            return 0;
        }
    }
    return 1;
}
