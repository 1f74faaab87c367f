#!/usr/bin/python3
"""Serves a folder on 127.0.0.1, on the given port or a free one, and prints the address.

Usage: serve.py <folder> [port]
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.woff2': 'font/woff2',
                      '.html': 'text/html; charset=utf-8',
                      '.webmanifest': 'application/manifest+json'}

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(('127.0.0.1', port), handler)
    except OSError:  # the port is taken: any free one will do
        server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    with server:
        print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
