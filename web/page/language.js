// SPDX-License-Identifier: LicenseRef-Zahlomat
// The one choice of the child's language for the page and the game, which
// the page hands the program as --language; and the page's texts in it.
"use strict";

// The language: ?lang=CODE as --language CODE, else the first of the
// browser's languages that the game speaks, else German. A code counts by
// its language and region ("fr-CA", "pt_br"): the catalogue of that region,
// else the one of that language ("pt-PT" plays in Brazil's).
function spokenLanguageOf(code) {
  const asked = String(code).trim().toLowerCase().split(/[.@]/)[0].replace(/-/g, "_");
  const language = asked.split("_")[0];
  if (!language)
    return null;
  return site.languages.find((spoken) => spoken.toLowerCase() === asked) ||
    site.languages.find((spoken) => spoken.split("_")[0] === language) || null;
}

// The code as asked goes to the game too: its region chooses the digits
// ("ar-MA" writes 0-9).
function chooseLanguage() {
  const asked = new URLSearchParams(window.location.search).get("lang");
  for (const code of [asked, ...(navigator.languages || [navigator.language])]) {
    const language = code && spokenLanguageOf(code);
    if (language)
      return {language, code};
  }
  return {language: site.languages[0], code: site.languages[0]};
}

const {language, code: languageCode} = chooseLanguage();

// The script a language is written in ("Latn", "Arab", "Cyrl"), as the
// browser's own locale data has it.
function scriptOf(language) {
  return new Intl.Locale(language.replace("_", "-")).maximize().script;
}

// "rtl" for a language written from right to left, as the browser's own
// locale data has it; else "ltr".
function textDirectionOf(tag) {
  const locale = new Intl.Locale(tag);
  const info = locale.getTextInfo ? locale.getTextInfo() : locale.textInfo;
  return (info && info.direction) || "ltr";
}

// The page's text in the chosen language; German is the source.
function qsTranslate(context, text) {
  return (site.texts[language] && site.texts[language][text]) || text;
}

