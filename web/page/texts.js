// SPDX-License-Identifier: LicenseRef-Zahlomat
// The page's own texts, in the catalogues' context "WebPage": each one in
// the chosen language (page.js), German where the catalogue has none.
var pageText = {
  //: The page, while the game downloads.
  loading: qsTranslate("WebPage", "Zahlomat wird geladen …"),
  //: The page, where the download has brought nothing for a while.
  stalled: qsTranslate("WebPage", "Das Laden stockt. Ist das Netz gerade weg?"),
  //: The page's button after a stalled download.
  retry: qsTranslate("WebPage", "Noch einmal versuchen"),
  //: The page, where the browser cannot run the game.
  noWebAssembly: qsTranslate("WebPage", "Dieser Browser kann Zahlomat nicht spielen: ihm fehlt WebAssembly. Ein aktueller Browser kann es."),
  //: The page, where the game stopped with an error: %1 is what the browser said.
  crashed: qsTranslate("WebPage", "Zahlomat ist mit einem Fehler stehen geblieben: %1"),
  //: The page's end screen, after "Ende" or "Programmende".
  ended: qsTranslate("WebPage", "Das Spiel ist zu Ende. Bis bald!"),
  //: The end screen's button.
  again: qsTranslate("WebPage", "Neues Spiel"),
  //: The page's button beside the game that opens the browser's picker for the child's own photos and title files.
  ownPhotos: qsTranslate("WebPage", "Eigene Fotos …"),
  //: The page's button beside the game that opens the browser's picker for a whole folder of photos.
  ownFolder: qsTranslate("WebPage", "Fotoordner …")
};
