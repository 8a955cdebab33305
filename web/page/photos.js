// SPDX-License-Identifier: LicenseRef-Zahlomat
// The child's own photos, chosen in the browser's picker, as files for the
// game's folder: only a chosen folder's own level (its subfolders count as
// little as on the desktop), a photo named *.jpeg under the name *.jpg that
// the game looks for (its title file keeps its stem), and of two files of
// one name the first, the real *.jpg before a renamed *.jpeg; the game's
// logos come along where the child chose none of their own. Nothing leaves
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

// The folder's files from the picker's and the demo folder's, or null where
// nothing was chosen.
async function ownPhotos(fileList, demo) {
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
  if (taken.size === 0)
    return null;
  const photos = await Promise.all([...taken].map(async ([name, file]) => ({
    destination: `${ownFolder}/${name}`,
    bytes: new Uint8Array(await file.arrayBuffer()),
  })));
  const chosen = new Set([...taken.keys()].map((name) => name.toLowerCase()));
  for (const file of demo) {
    const name = file.destination.slice(file.destination.lastIndexOf("/") + 1);
    if (name.toLowerCase().endsWith(".bmp") && !chosen.has(name.toLowerCase()))
      photos.push({ destination: `${ownFolder}/${name}`, bytes: file.bytes });
  }
  return photos;
}
