#!/usr/bin/env python3
"""Kermit through the whole program at speed: the Kermit sample session (a 3270 session in line
mode) sends a file to the practice host's gkermit and receives one from it, by macro. Each way must
finish within a time that a transfer held up for every packet misses by far, and the files must
arrive unchanged. Needs the Telnet method, the 3270 personality, the Kermit method and gkermit;
without them the test fails.

The functions here also serve bench/transfer/kermit_session_bench.py, which times larger files
through the program next to two gkermits.
"""

import json
import os
import pathlib
import pty
import shutil
import subprocess
import sys
import tempfile
import time
import tty

REPO = pathlib.Path(__file__).resolve().parents[2]
PRACTICE_HOST = REPO / "tools" / "practice-host" / "practice_host.py"
GKERMIT = "/usr/bin/gkermit"

# What each way may take for the test's file at packet length 1024. The transfer itself takes well
# under a second; a transfer that waits a fifth of a second for each packet takes a minute.
TEST_SIZE = 300_000
TEST_LIMIT_SECONDS = 15.0


class KermitHost:
    """The practice host's Kermit service on a free port, with its log."""

    def __init__(self, folder: pathlib.Path):
        self.log = folder / "host.log"
        self.folder = folder / "host-files"
        self.folder.mkdir()
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", str(PRACTICE_HOST), "--log", str(self.log), "--kermit", "0",
             "--kermit-folder", str(self.folder)],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.port = None
        for line in self.proc.stdout:
            parts = line.split()
            if parts and parts[0] == "kermit":
                self.port = int(parts[2])
            if line.startswith("ready"):
                break
        if self.port is None:
            raise RuntimeError("the practice host did not start: " + self.proc.stderr.read())

    def events(self):
        if not self.log.exists():
            return []
        return [json.loads(line) for line in self.log.read_text().splitlines() if line.strip()]

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)


def random_file(path: pathlib.Path, size: int):
    """Noise with runs of one byte in it, written piece by piece."""
    piece = os.urandom(1 << 16) + bytes(range(256)) * 16 + b"\0" * 4096
    with open(path, "wb") as out:
        done = 0
        while done < size:
            out.write(piece[:size - done])
            done += len(piece)


def through_program(keswin: str, host: KermitHost, work: pathlib.Path, payload: pathlib.Path,
                    length: int, send: bool, timeout: float):
    """One transfer by macro through the program: the host's gkermit receives `payload` (send) or
    sends the host's copy of it (receive) into work/back. Returns (seconds, answer, stdout, stderr);
    the seconds run from the host's start of gkermit to its end, from the host's log (a gkermit
    that has not quite ended when the program hangs up ends there)."""
    home = work / "home"
    home.mkdir(exist_ok=True)
    back = work / "back"
    back.mkdir(exist_ok=True)
    session = work / "kermit.vlw"
    text = (REPO / "samples" / "practice-kermit.vlw").read_text().replace("@KERMIT_PORT@", str(host.port))
    session.write_text(text.replace("PacketLength=1024", "PacketLength=%d" % length))
    command = "receive" if send else "send " + payload.name
    call = ('Transfer.SendFile("%s")' % payload) if send else ('Transfer.ReceiveFile("%s/")' % back)
    # The macro waits for the host's prompt, at most three seconds (the host keeps what is typed
    # before its prompt), then starts the host's gkermit and the program's side of the transfer.
    macro = work / "kermit.vlm"
    macro.write_text("\n".join([
        "Sub Main",
        "    Set w = Session.EventWait",
        "    n = 0",
        "    Do While InStr(Session.ScreenText(1, 1, 1, 32767), \"kermit>\") = 0 And n < 3",
        "        w.EventType = 1",
        "        w.Timeout = 1",
        "        w.Start",
        "        n = n + 1",
        "    Loop",
        "    Session.Send \"%s\" & Chr(13)" % command,
        "    Print \"Answer \" & %s" % call,
        "End Sub",
    ]) + "\n")
    before = len(host.events())
    env = dict(os.environ, KESWIN_HOME=str(home), QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([keswin, "--no-prompt", "--macro", str(macro), str(session)], input="\n",
                            env=env, capture_output=True, text=True, timeout=timeout)
    events = host.events()[before:]
    started = next((e["time"] for e in events if e.get("event") == "command"), None)
    ended = next((e for e in events if e.get("event") == "kermit"), None)
    seconds = ended["time"] - started if started is not None and ended else None
    answer = "Answer True" in result.stdout
    return seconds, answer, result.stdout, result.stderr


def two_gkermits(work: pathlib.Path, payload: pathlib.Path, length: int) -> float:
    """Seconds that gkermit takes to send `payload` to another gkermit over a pty, at packet
    length `length`, without streaming."""
    target = work / "pair"
    target.mkdir(exist_ok=True)
    master, slave = pty.openpty()
    tty.setraw(slave)
    common = ["-i", "-P", "-q", "-S", "-e", str(length)]
    start = time.monotonic()
    receiver = subprocess.Popen([GKERMIT, "-r", "-w", *common], cwd=target, stdin=slave, stdout=slave,
                                stderr=subprocess.DEVNULL, start_new_session=True)
    sender = subprocess.Popen([GKERMIT, "-s", payload.name, *common], cwd=payload.parent, stdin=master,
                              stdout=master, stderr=subprocess.DEVNULL, start_new_session=True)
    os.close(slave)
    sent, received = sender.wait(600), receiver.wait(600)
    seconds = time.monotonic() - start
    os.close(master)
    arrived = target / payload.name
    if sent != 0 or received != 0 or not arrived.exists() or arrived.read_bytes() != payload.read_bytes():
        raise RuntimeError("the two gkermits failed (%d, %d)" % (sent, received))
    arrived.unlink()
    return seconds


def program_missing(keswin: str):
    modules = pathlib.Path(keswin).parent / "modules"
    for name in ("Brantix.so", "Pellham.so", "kermit.so", "ScriptEngine.so"):
        if not any(p.name.lower() == name.lower() for p in modules.glob("*.so")):
            return "module %s is not built" % name
    if not shutil.which(GKERMIT):
        return "gkermit is not installed"
    return None


def main(keswin: str) -> int:
    missing = program_missing(keswin)
    if missing:
        print("FAIL  " + missing)
        return 1
    failures = 0
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        host = KermitHost(work)
        try:
            payload = work / "noise.bin"
            random_file(payload, TEST_SIZE)
            for send in (True, False):
                if not send:
                    shutil.copy(payload, host.folder / payload.name)
                seconds, answer, out, err = through_program(keswin, host, work, payload, 1024, send, 120)
                arrived = (host.folder / payload.name) if send else (work / "back" / payload.name)
                same = arrived.exists() and arrived.read_bytes() == payload.read_bytes()
                what = "send" if send else "receive"
                fast = seconds is not None and seconds < TEST_LIMIT_SECONDS
                ok = answer and same and fast
                print("%s  %s of %d bytes at packet length 1024: %s s, answer %s, file %s" %
                      ("ok  " if ok else "FAIL", what, TEST_SIZE,
                       "%.2f" % seconds if seconds is not None else "-", answer,
                       "unchanged" if same else "missing or changed"))
                if not ok:
                    failures += 1
                    print("stdout: %r\nstderr: %r" % (out.strip(), err.strip()))
                (host.folder / payload.name).unlink(missing_ok=True)
        finally:
            host.stop()
    print("%d failed" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
