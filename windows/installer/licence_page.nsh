  ; The licence page says in its heading which text holds.
  !define MUI_PAGE_HEADER_TEXT "$(LicenceHeading)"
  !define MUI_PAGE_HEADER_SUBTEXT "$(LicenceSubheading)"
  !insertmacro MUI_PAGE_LICENSE "$(LicenceFile)"
