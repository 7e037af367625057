#!/usr/bin/env python3
"""Drives the built program: a session file whose host refuses the connection shows the connect
error; one whose mouse action names an older script asks about it and connects all the same; a
missing session file is reported and not created. Needs the Telnet method and a 3270
personality among the modules; without them the test fails."""

import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import threading
import time



def module_present(folder: pathlib.Path, name: str) -> bool:
    return any(p.name.lower() == name.lower() for p in folder.glob("*.so"))


def free_closed_port() -> int:
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Program:
    """keswin under --no-prompt: message boxes go to standard error."""

    def __init__(self, keswin: str, home: str, *args: str):
        env = dict(os.environ, KESWIN_HOME=home, QT_QPA_PLATFORM="offscreen")
        self.proc = subprocess.Popen([keswin, "--no-prompt", *args], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, text=True)
        self.lines: list[str] = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stderr:
            self.lines.append(line.rstrip("\n"))

    def wait_for(self, text: str, seconds: float = 20) -> bool:
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(text in line for line in self.lines):
                return True
            if self.proc.poll() is not None:
                time.sleep(0.2)
                return any(text in line for line in self.lines)
            time.sleep(0.05)
        return False

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def expect_output(keswin: str, home: str, session: pathlib.Path, failures: list, awaited: str,
                  also: str = "") -> None:
    """Opens a session file; the program must write `awaited` and, by then, a line with `also`."""
    program = Program(keswin, home, str(session))
    try:
        if not program.wait_for(awaited):
            failures.append(f"{session.name}: no {awaited!r}: " + repr(program.lines))
        elif also and not any(also in line for line in program.lines):
            failures.append(f"{session.name}: no {also!r}: " + repr(program.lines))
    finally:
        program.stop()


def main() -> int:
    keswin = sys.argv[1]
    modules = pathlib.Path(os.environ.get("KESWIN_MODULE_DIR", pathlib.Path(keswin).parent / "modules"))
    needed = ["Tarbet.so", "Wendle.so", "Pellham.so", "Brantix.so"]
    missing = [m for m in needed if not module_present(modules, m)]
    if missing:
        print("modules missing from the build: " + ", ".join(missing))
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as home:
        # A host that refuses.
        port = free_closed_port()
        refused = ("[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
                   f"[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber={port}\r\nAutoConnect=1\r\n")
        session = pathlib.Path(home) / "refused.vlw"
        session.write_bytes(refused.encode())
        expect_output(keswin, home, session, failures, "Connection refused.", "Connect Error")

        # A mouse action that names a script of the older macro language asks whether to convert
        # it; without prompts the question is written out and the session goes on to connect.
        old = pathlib.Path(home) / "old-script.vlw"
        old.write_bytes((refused + "[Mouse]\r\nRightButtonClick=8, 0, 0, 0, logon.vsl\r\n").encode())
        expect_output(keswin, home, old, failures, "Connection refused.", "previous version of Velkor")

        # A file that is not there.
        absent = pathlib.Path(home) / "absent.vlw"
        expect_output(keswin, home, absent, failures, "Cannot open session settings file.")
        if absent.exists():
            failures.append("the missing session file was created")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
