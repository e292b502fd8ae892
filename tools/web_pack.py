#!/usr/bin/env python3
"""Packs the built page in FOLDER for serving (tools/web.sh runs it after each build).

- The module's files get content-hashed names (plumtrel.<hash>.js, .wasm, .data), which
  index.html and plumtrel.<hash>.js are rewritten to load, so that a host may let browsers keep
  them for a year: a new build has new names.
- sw.js gets the version (a hash of every file of the page) and the list of the files with
  their sha256 digests, which it checks while it caches them.
- Every file of the page gets brotli (.br) and gzip (.gz) copies beside it, for servers that
  send them to browsers that accept them (tools/web_server.py does).

  tools/web_pack.py FOLDER
"""
import base64
import hashlib
import json
import re
import subprocess
import sys
from pathlib import Path

MODULE = 'plumtrel'
# The page's own files, as web/ holds them beside the module (pre.js is linked into the module).
PAGE_FILES = ['index.html', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
              'icon-maskable-512.png']
HASHED = re.compile(r'^' + MODULE + r'\.[0-9a-f]{12}\.(js|wasm|data)$')


def short_hash(data):
    return hashlib.sha256(data).hexdigest()[:12]


def replace(text, old, new, where, once=True):
    found = text.count(old)
    if found == 0 or (once and found > 1):
        sys.exit(f'web_pack: expected {old} {"once" if once else ""} in {where}, found it {found} times')
    return text.replace(old, new)


def hash_module(folder):
    """Writes the hashed copies of the module's files and returns their names."""
    for old in folder.iterdir():
        if HASHED.match(old.name.removesuffix('.br').removesuffix('.gz')):
            old.unlink()  # the names of earlier builds
    names = {}
    for ext in ['wasm', 'data']:
        data = (folder / f'{MODULE}.{ext}').read_bytes()
        names[ext] = f'{MODULE}.{short_hash(data)}.{ext}'
        (folder / names[ext]).write_bytes(data)
    script = (folder / f'{MODULE}.js').read_text()
    for ext in ['wasm', 'data']:
        script = replace(script, f'"{MODULE}.{ext}"', f'"{names[ext]}"', f'{MODULE}.js', once=False)
    names['js'] = f'{MODULE}.{short_hash(script.encode())}.js'
    (folder / names['js']).write_text(script)
    # The page fetches the data and the wasm itself, and adds the script.
    page = (folder / 'index.html').read_text()
    for ext in ['js', 'wasm', 'data']:
        page = re.sub(r"'" + MODULE + r"(\.[0-9a-f]{12})?\." + ext + "'", f"'{names[ext]}'", page)
        if f"'{names[ext]}'" not in page:
            sys.exit(f'web_pack: index.html does not load {MODULE}.{ext}')
    (folder / 'index.html').write_text(page)
    return list(names.values())


def stamp_worker(folder, files, source):
    digests = {name: 'sha256-' + base64.b64encode(hashlib.sha256(
        (folder / name).read_bytes()).digest()).decode() for name in files}
    version = short_hash(json.dumps(digests, sort_keys=True).encode())
    worker = source.read_text()
    worker = replace(worker, "'@VERSION@'", f"'{version}'", source.name)
    worker = replace(worker, '/* @FILES@ */ {}', json.dumps(digests, indent=2), source.name)
    (folder / 'sw.js').write_text(worker)
    return version


def compress(folder, files):
    for name in files:
        path = folder / name
        subprocess.run(['brotli', '-f', '-q', '11', '-o', f'{path}.br', str(path)], check=True)
        with open(f'{path}.gz', 'wb') as out:
            subprocess.run(['gzip', '-9', '-n', '-c', str(path)], stdout=out, check=True)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: tools/web_pack.py FOLDER')
    folder = Path(sys.argv[1])
    source = Path(__file__).resolve().parent.parent / 'web' / 'sw.js'
    files = hash_module(folder) + PAGE_FILES
    version = stamp_worker(folder, files, source)
    compress(folder, files + ['sw.js'])
    print(f'packed {len(files) + 1} files into {folder}, version {version}')


if __name__ == '__main__':
    main()
