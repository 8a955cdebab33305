// SPDX-License-Identifier: LicenseRef-Zahlomat
// The one choice of the child's language for the page and the game, which
// the page hands the program as --language; and the page's texts in it.
"use strict";

// The language: ?lang=CODE as --language CODE, else the first of the
// browser's languages that the game speaks, else German. A code counts by
// what stands before its region ("fr-CA", "fr_ca").
function spokenLanguageOf(code) {
  const language = String(code).trim().toLowerCase().split(/[-_.@]/)[0];
  return site.languages.includes(language) ? language : null;
}

function chooseLanguage() {
  const asked = new URLSearchParams(window.location.search).get("lang");
  for (const code of [asked, ...(navigator.languages || [navigator.language])]) {
    const language = code && spokenLanguageOf(code);
    if (language)
      return language;
  }
  return site.languages[0];
}

const language = chooseLanguage();

// The page's text in the chosen language; German is the source.
function qsTranslate(context, text) {
  return (site.texts[language] && site.texts[language][text]) || text;
}

