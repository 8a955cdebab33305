// SPDX-License-Identifier: LicenseRef-Zahlomat
// The child's own photos, chosen in the browser's picker, as files for the
// game's folder: only a chosen folder's own level (its subfolders count as
// little as on the desktop), a photo named *.jpeg under the name *.jpg that
// the game looks for (its title file keeps its stem), and of two files of
// one name the first, the real *.jpg before a renamed *.jpeg. Nothing leaves
// the browser, and nothing is kept past the page.
"use strict";

const ownFolder = "/fotos";

// The name in the game's folder, or null for a file of a subfolder.
function nameInFolder(file) {
  const parts = (file.webkitRelativePath || file.name).split("/");
  if (parts.length > 2)
    return null;
  return parts[parts.length - 1];
}

async function ownPhotos(fileList) {
  const named = [];
  for (const file of fileList) {
    const name = nameInFolder(file);
    if (name !== null)
      named.push({ file, name: name.replace(/\.jpeg$/i, ".jpg"), renamed: /\.jpeg$/i.test(name) });
  }
  named.sort((a, b) => a.renamed - b.renamed);
  const taken = new Map();
  for (const entry of named) {
    if (taken.has(entry.name)) {
      console.warn(`${entry.file.name}: a file of this name is already chosen`);
      continue;
    }
    taken.set(entry.name, entry.file);
  }
  return Promise.all([...taken].map(async ([name, file]) => ({
    destination: `${ownFolder}/${name}`,
    bytes: new Uint8Array(await file.arrayBuffer()),
  })));
}
