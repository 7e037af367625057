"""Listening sockets on loopback and one thread per connection, for every service of the host.

Server.run() waits in a selector on the listening sockets and on a wake-up pipe that SIGTERM
and SIGINT write to; a signal ends the loop, closes the listeners and shuts the open
connections down.
"""

import os
import selectors
import signal
import socket
import threading

LOOPBACK = "127.0.0.1"


class Server:
    def __init__(self, trace):
        self._trace = trace
        self._listeners = []  # (socket, service)
        self._connections = set()
        self._lock = threading.Lock()
        self._wake_read, self._wake_write = os.pipe()
        os.set_blocking(self._wake_write, False)

    def listen(self, service, port):
        """Opens a listener for the service; returns the port (a free one when port is 0)."""
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        sock.bind((LOOPBACK, port))
        sock.listen(64)
        sock.setblocking(False)
        self._listeners.append((sock, service))
        return sock.getsockname()[1]

    def stop_on_signals(self):
        signal.set_wakeup_fd(self._wake_write)
        for number in (signal.SIGTERM, signal.SIGINT):
            signal.signal(number, lambda *_: None)

    def run(self):
        with selectors.DefaultSelector() as selector:
            selector.register(self._wake_read, selectors.EVENT_READ)
            for sock, service in self._listeners:
                selector.register(sock, selectors.EVENT_READ, service)
            running = True
            while running:
                for key, _ in selector.select():
                    if key.data is None:
                        running = False
                        break
                    self._accept(key.fileobj, key.data)
        self._close()

    def _accept(self, listener, service):
        try:
            sock, peer = listener.accept()
        except (BlockingIOError, InterruptedError):
            return
        sock.setblocking(True)
        with self._lock:
            self._connections.add(sock)
        thread = threading.Thread(target=self._serve, args=(service, sock, peer), daemon=True,
                                  name="%s %s:%d" % (type(service).__module__, *peer))
        thread.start()

    def _serve(self, service, sock, peer):
        try:
            service.handle(sock, peer)
        except Exception as error:  # one broken connection must not stop the host
            self._trace("connection %s:%d failed: %r" % (peer[0], peer[1], error))
        finally:
            with self._lock:
                self._connections.discard(sock)
            try:
                sock.close()
            except OSError:
                pass

    def _close(self):
        for sock, _ in self._listeners:
            sock.close()
        with self._lock:
            connections = list(self._connections)
        for sock in connections:
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
