"""The Kermit service of the practice host: a line-mode host with a real Kermit program behind it.

A session that reaches it over Telnet stays in line mode (every option is refused) and gets a
prompt. "receive" starts gkermit receiving into the service's folder, "send NAME" starts gkermit
sending that file of the folder, "dir" lists the folder, "bye" hangs up. Like the other services it
gives practice_host.py NAME, add_arguments(parser) and Service.
"""

import os
import pty
import re
import select
import shutil
import socket
import subprocess
import tempfile
import tty

NAME = "kermit"
GKERMIT = "/usr/bin/gkermit"

IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
SPECIAL = re.compile(b"[\\r\\xff]")


def add_arguments(parser):
    group = parser.add_argument_group("Kermit")
    group.add_argument("--kermit", type=int, metavar="PORT",
                       help="serve a line-mode host with gkermit on 127.0.0.1:PORT (0 picks a free port)")
    group.add_argument("--kermit-folder", metavar="DIR",
                       help="the folder that gkermit sends from and receives into (default: a new temporary one)")


class TelnetLine:
    """The Telnet side of one connection: refuses options, drops commands, undoes CR NUL."""

    def __init__(self, sock):
        self.sock = sock
        self.state = "data"
        self.verb = 0

    def write(self, data):
        self.sock.sendall(data.replace(b"\xff", b"\xff\xff"))

    def read(self):
        """The data bytes of what arrived (maybe none); None when the client is gone."""
        try:
            chunk = self.sock.recv(65536)
        except OSError:
            return None
        if not chunk:
            return None
        out, answer = bytearray(), bytearray()
        pos = 0
        while pos < len(chunk):
            if self.state == "data":
                # Plain data up to the next IAC or CR moves as one piece.
                special = SPECIAL.search(chunk, pos)
                stop = special.start() if special else len(chunk)
                out += chunk[pos:stop]
                pos = stop
                if not special:
                    break
                b = chunk[pos]
                if b == IAC:
                    self.state = "iac"
                else:
                    out.append(b)
                    self.state = "cr"
            else:
                self._command_byte(chunk[pos], out, answer)
            pos += 1
        if answer:
            self.sock.sendall(bytes(answer))
        return bytes(out)

    def _command_byte(self, b, out, answer):
        """One byte after a CR or inside a Telnet command."""
        if self.state == "cr":
            self.state = "data"
            if b == IAC:
                self.state = "iac"
            elif b != 0:
                out.append(b)
                if b == 13:
                    self.state = "cr"
        elif self.state == "iac":
            if b == IAC:
                out.append(b)
                self.state = "data"
            elif WILL <= b <= DONT:
                self.verb, self.state = b, "option"
            else:
                self.state = "sub" if b == SB else "data"
        elif self.state == "option":
            if self.verb in (DO, WILL):
                answer += bytes([IAC, WONT if self.verb == DO else DONT, b])
            self.state = "data"
        elif self.state == "sub":
            if b == IAC:
                self.state = "subiac"
        elif self.state == "subiac":
            self.state = "data" if b == SE else "sub"


class Service:
    def __init__(self, args, transcript, trace):
        self.transcript = transcript
        self.trace = trace
        self.folder = args.kermit_folder or tempfile.mkdtemp(prefix="keswin-kermit-")
        os.makedirs(self.folder, exist_ok=True)

    @staticmethod
    def wanted(args):
        return args.kermit is not None

    @staticmethod
    def port(args):
        return args.kermit

    def handle(self, sock, peer):
        log = self.transcript.connection(NAME)
        log.event("connect", peer="%s:%d" % peer)
        # A packet and its answer are small writes that must leave at once.
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        line = TelnetLine(sock)
        try:
            line.write(("Practice Kermit host. Files are in %s\r\n"
                        "Commands: receive, send NAME, dir, bye\r\n" % self.folder).encode())
            typed = b""
            while True:
                line.write(b"kermit> ")
                while b"\r" not in typed and b"\n" not in typed:
                    data = line.read()
                    if data is None:
                        return
                    line.write(data)  # the host echoes
                    typed += data
                command, _, typed = typed.replace(b"\n", b"\r").partition(b"\r")
                typed = typed.lstrip(b"\r\n")
                words = command.decode("latin-1").split()
                line.write(b"\r\n")
                if not words:
                    continue
                log.event("command", text=" ".join(words))
                if words[0] == "bye":
                    line.write(b"Goodbye.\r\n")
                    return
                if words[0] == "dir":
                    for name in sorted(os.listdir(self.folder)):
                        line.write(("%10d %s\r\n" % (os.path.getsize(os.path.join(self.folder, name)), name)).encode())
                elif words[0] == "receive" and len(words) == 1:
                    self._kermit(line, log, ["-r", "-w"])
                elif words[0] == "send" and len(words) == 2 and os.path.basename(words[1]) == words[1]:
                    self._kermit(line, log, ["-s", words[1]])
                else:
                    line.write(b"Commands: receive, send NAME, dir, bye\r\n")
        except OSError:
            pass
        finally:
            log.event("disconnect")

    def _kermit(self, line, log, args):
        """Runs gkermit on a pty with the connection as its line until it ends."""
        if not shutil.which(GKERMIT):
            line.write(b"gkermit is not installed here.\r\n")
            return
        master, slave = pty.openpty()
        tty.setraw(slave)
        process = subprocess.Popen([GKERMIT, *args, "-i", "-P", "-q", "-e", "9000"], cwd=self.folder,
                                   stdin=slave, stdout=slave, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(slave)
        # Each packet is relayed as soon as it arrives: no waiting on either side, and gkermit's
        # exit shows as the end of its pty. The time-out only catches a gkermit that hangs up
        # without closing its line.
        sock = line.sock.fileno()
        poller = select.poll()
        poller.register(sock, select.POLLIN)
        poller.register(master, select.POLLIN)
        running = True
        try:
            while running:
                ready = poller.poll(500)
                if not ready and process.poll() is not None:
                    break
                for fd, _ in ready:
                    if fd == sock:
                        data = line.read()
                        if data is None:
                            running = False
                            break
                        if data:
                            os.write(master, data)
                    else:
                        try:
                            line.write(os.read(master, 65536))
                        except OSError:
                            running = False
                            break
        except OSError:
            pass
        finally:
            if process.poll() is None:
                process.kill()
            status = process.wait()
            os.close(master)
            log.event("kermit", args=" ".join(args), status=status)
            line.write(("\r\nKermit ended (%s).\r\n" % ("done" if status == 0 else "failed")).encode())
