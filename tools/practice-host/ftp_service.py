"""The FTP service of the practice host: a small FTP server in active mode over a folder of files.

Like the other services it gives practice_host.py NAME, add_arguments(parser) and Service. Any user
name logs on with the host's password, "anonymous" with any; the session sees the folder given with --ftp-root (a fresh
folder of sample files when none is given) and nothing outside it. Passwords never reach the log.
"""

import os
import shutil
import socket
import stat
import tempfile
import time

NAME = "ftp"

SAMPLE_FILES = {
    "readme.txt": "Welcome to the practice host's FTP service.\nDrag files between the two sides.\n",
    "notes/first steps.txt": "Log on, list, change folder, get and put.\n",
    "data/numbers.bin": bytes(range(256)) * 16,
}


def add_arguments(parser):
    group = parser.add_argument_group("FTP")
    group.add_argument("--ftp", type=int, metavar="PORT", help="serve FTP on 127.0.0.1:PORT (0 picks a free port)")
    group.add_argument("--ftp-root", metavar="FOLDER",
                       help="the folder the FTP service shows (default: a new folder of sample files)")


def make_sample_root():
    root = tempfile.mkdtemp(prefix="practice-ftp-")
    for name, content in SAMPLE_FILES.items():
        path = os.path.join(root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(content.encode() if isinstance(content, str) else content)
    return root


class Service:
    def __init__(self, args, transcript, trace):
        self.args = args
        self.transcript = transcript
        self.trace = trace
        self.owned_root = args.ftp_root is None
        self.root = os.path.realpath(args.ftp_root or make_sample_root())

    def __del__(self):
        if getattr(self, "owned_root", False):
            shutil.rmtree(self.root, ignore_errors=True)

    @staticmethod
    def wanted(args):
        return args.ftp is not None

    @staticmethod
    def port(args):
        return args.ftp

    def handle(self, sock, peer):
        log = self.transcript.connection(NAME)
        log.event("connect", peer="%s:%d" % peer)
        try:
            Session(self, sock, peer, log).run()
        except (ConnectionError, OSError):
            pass
        finally:
            log.event("disconnect")


class Session:
    """One control connection: reads command lines and answers them."""

    def __init__(self, service, sock, peer, log):
        self.service = service
        self.sock = sock
        self.peer = peer
        self.log = log
        self.reader = sock.makefile("rb")
        self.user = None
        self.logged_on = False
        self.cwd = "/"
        self.type = "A"
        self.port_address = None
        self.rename_from = None

    def reply(self, text):
        self.sock.sendall((text + "\r\n").encode("utf-8", "surrogateescape"))

    def run(self):
        self.reply("220 Velkor Keswin practice host FTP service ready.")
        while True:
            raw = self.reader.readline()
            if not raw:
                return
            line = raw.rstrip(b"\r\n").decode("utf-8", "surrogateescape")
            verb, _, argument = line.partition(" ")
            verb = verb.upper().lstrip("\xff\xf4\xf2")  # a Telnet interrupt before ABOR
            self.log.event("command", verb=verb, argument="***" if verb in ("PASS", "ACCT") else argument)
            if verb == "QUIT":
                self.reply("221 Goodbye.")
                return
            handler = getattr(self, "do_" + verb, None)
            if handler is None:
                self.reply("502 That command is not offered here.")
            elif verb not in ("USER", "PASS", "SYST", "NOOP") and not self.logged_on:
                self.reply("530 Please log on with USER and PASS.")
            else:
                handler(argument)

    # Paths: every name is resolved inside the root; ".." cannot leave it.
    def host_path(self, name):
        joined = os.path.normpath(os.path.join(self.cwd, name or "."))
        if not joined.startswith("/"):
            joined = "/" + joined
        return joined

    def local_path(self, name):
        return os.path.join(self.service.root, self.host_path(name).lstrip("/"))

    def do_USER(self, argument):
        self.user = argument
        self.logged_on = False
        self.reply("331 Password required for %s." % argument)

    def do_PASS(self, argument):
        # As on public servers, "anonymous" logs on with any password (an e-mail address by custom).
        anonymous = self.user is not None and self.user.lower() == "anonymous"
        if self.user is not None and (anonymous or argument == self.service.args.password):
            self.logged_on = True
            self.reply("230 User %s logged in." % self.user)
        else:
            self.reply("530 Login incorrect.")

    def do_SYST(self, _):
        self.reply("215 UNIX Type: L8")

    def do_NOOP(self, _):
        self.reply("200 NOOP ok.")

    def do_PWD(self, _):
        self.reply('257 "%s" is the current folder.' % self.cwd.replace('"', '""'))

    do_XPWD = do_PWD

    def do_CWD(self, argument):
        if os.path.isdir(self.local_path(argument)):
            self.cwd = self.host_path(argument)
            self.reply('250 "%s" is the current folder.' % self.cwd)
        else:
            self.reply("550 %s: no such folder." % argument)

    do_XCWD = do_CWD

    def do_CDUP(self, _):
        self.do_CWD("..")

    do_XCUP = do_CDUP

    def do_TYPE(self, argument):
        kind = argument[:1].upper()
        if kind in ("A", "I"):
            self.type = kind
            self.reply("200 Type set to %s." % kind)
        else:
            self.reply("504 Type %s not supported." % argument)

    def do_PORT(self, argument):
        try:
            parts = [int(p) for p in argument.split(",")]
            address = "%d.%d.%d.%d" % tuple(parts[:4])
            port = parts[4] * 256 + parts[5]
        except (ValueError, IndexError, TypeError):
            self.reply("501 Bad PORT argument.")
            return
        if address != self.peer[0]:
            # Data goes only to the client that asked for it.
            self.reply("500 PORT to another address refused.")
            return
        self.port_address = (address, port)
        self.reply("200 PORT command successful.")

    def open_data(self):
        if self.port_address is None:
            self.reply("425 Use PORT first.")
            return None
        address, self.port_address = self.port_address, None
        try:
            return socket.create_connection(address, timeout=30)
        except OSError:
            self.reply("425 Cannot open the data connection.")
            return None

    def listing_lines(self, argument, names_only):
        path = self.local_path(argument)
        if os.path.isdir(path):
            entries = sorted(os.listdir(path))
            paths = [(name, os.path.join(path, name)) for name in entries]
        elif os.path.exists(path):
            paths = [(os.path.basename(path), path)]
        else:
            return None
        lines = []
        for name, full in paths:
            if names_only:
                lines.append(name)
                continue
            info = os.lstat(full)
            when = time.strftime("%b %d %H:%M", time.localtime(info.st_mtime))
            lines.append("%s 1 practice practice %12d %s %s" % (stat.filemode(info.st_mode), info.st_size, when, name))
        return lines

    def send_listing(self, argument, names_only):
        lines = self.listing_lines(argument, names_only)
        if lines is None:
            self.reply("550 %s: no such file or folder." % argument)
            return
        data = self.open_data()
        if data is None:
            return
        self.reply("150 Opening ASCII mode data connection for the listing.")
        with data:
            data.sendall("".join(line + "\r\n" for line in lines).encode("utf-8", "surrogateescape"))
        self.reply("226 Transfer complete.")

    def do_LIST(self, argument):
        self.send_listing("" if argument.startswith("-") else argument, False)

    def do_NLST(self, argument):
        self.send_listing(argument, True)

    def do_RETR(self, argument):
        path = self.local_path(argument)
        if not os.path.isfile(path):
            self.reply("550 %s: no such file." % argument)
            return
        data = self.open_data()
        if data is None:
            return
        size = os.path.getsize(path)
        self.reply("150 Opening %s mode data connection for %s (%d bytes)."
                   % ("BINARY" if self.type == "I" else "ASCII", argument, size))
        with data, open(path, "rb") as source:
            while True:
                block = source.read(256 * 1024)
                if not block:
                    break
                if self.type == "A":
                    block = block.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
                data.sendall(block)
        self.reply("226 Transfer complete.")

    def do_STOR(self, argument):
        path = self.local_path(argument)
        if os.path.isdir(path) or not os.path.isdir(os.path.dirname(path)):
            self.reply("553 %s: cannot store there." % argument)
            return
        data = self.open_data()
        if data is None:
            return
        self.reply("150 Ok to send data.")
        with data, open(path, "wb") as target:
            while True:
                block = data.recv(256 * 1024)
                if not block:
                    break
                target.write(block.replace(b"\r\n", b"\n") if self.type == "A" else block)
        self.reply("226 Transfer complete.")

    def do_DELE(self, argument):
        path = self.local_path(argument)
        if os.path.isfile(path):
            os.remove(path)
            self.reply("250 %s deleted." % argument)
        else:
            self.reply("550 %s: no such file." % argument)

    def do_MKD(self, argument):
        try:
            os.mkdir(self.local_path(argument))
            self.reply('257 "%s" created.' % self.host_path(argument))
        except OSError:
            self.reply("550 %s: cannot create." % argument)

    do_XMKD = do_MKD

    def do_RMD(self, argument):
        try:
            os.rmdir(self.local_path(argument))
            self.reply("250 %s removed." % argument)
        except OSError:
            self.reply("550 %s: cannot remove." % argument)

    do_XRMD = do_RMD

    def do_RNFR(self, argument):
        if os.path.exists(self.local_path(argument)):
            self.rename_from = self.local_path(argument)
            self.reply("350 Ready for RNTO.")
        else:
            self.reply("550 %s: no such file." % argument)

    def do_RNTO(self, argument):
        if self.rename_from is None:
            self.reply("503 RNFR first.")
            return
        source, self.rename_from = self.rename_from, None
        try:
            os.rename(source, self.local_path(argument))
            self.reply("250 Renamed.")
        except OSError:
            self.reply("550 Rename failed.")

    def do_ABOR(self, _):
        self.reply("226 Nothing to abort.")
