#!/usr/bin/env python3
"""Serves a packed page folder (tools/web_pack.py) on loopback with the headers a static host
should send:

- the brotli or gzip copy of a file (FILE.br, FILE.gz) when the browser accepts it, with
  Content-Encoding and Vary: Accept-Encoding;
- the page's types: application/wasm (which lets the browser compile the module while it
  streams), application/manifest+json, text/javascript;
- Cache-Control: immutable for a year for the content-hashed files, no-cache for the rest
  (index.html, sw.js, the manifest and the icons are checked again at each visit).

  tools/web_server.py FOLDER [--port N]   (port 0: the system picks one; the address is printed)
"""
import argparse
import functools
import http.server
import os
import re
import sys

TYPES = {'.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
         '.js': 'text/javascript', '.mjs': 'text/javascript', '.html': 'text/html; charset=utf-8',
         '.svg': 'image/svg+xml', '.data': 'application/octet-stream', '.json': 'application/json'}
HASHED = re.compile(r'\.[0-9a-f]{12}\.[a-z]+$')
ENCODINGS = [('br', '.br'), ('gzip', '.gz')]  # preferred first


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows (q=0 refuses one)."""
    allowed = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        q = re.search(r'q\s*=\s*([0-9.]+)', params)
        if name and not (q and float(q.group(1)) == 0):
            allowed.add(name.strip().lower())
    return allowed


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        if self.path.split('?')[0].endswith('/'):
            path += 'index.html'
        try:
            plain = open(path, 'rb')
        except OSError:
            return super().send_head()  # folders, redirects and 404s as usual
        body, encoding = plain, None
        accepted = accepted_encodings(self.headers.get('Accept-Encoding'))
        for name, suffix in ENCODINGS:
            if name in accepted:
                try:
                    body, encoding = open(path + suffix, 'rb'), name
                    plain.close()
                    break
                except OSError:
                    pass
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Length', str(os.fstat(body.fileno()).st_size))
        self.send_header('Vary', 'Accept-Encoding')
        if encoding:
            self.send_header('Content-Encoding', encoding)
        hashed = HASHED.search(path)
        self.send_header('Cache-Control',
                         'public, max-age=31536000, immutable' if hashed else 'no-cache')
        self.end_headers()
        return body

    def log_message(self, format, *args):
        pass  # quiet: the tests print what matters


def main():
    parser = argparse.ArgumentParser(description='Serves the packed page on 127.0.0.1.')
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8080)
    options = parser.parse_args()
    handler = functools.partial(PageHandler, directory=options.folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', options.port), handler)
    print(f'serving {options.folder} at http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    sys.exit(0)


if __name__ == '__main__':
    main()
