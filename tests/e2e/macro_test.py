#!/usr/bin/env python3
"""Drives `keswin --no-prompt --macro` against the practice host: the sample macro logs on and
prints the screens; a broken macro exits 1 and names its line; a session's own Session_Connect
macro runs when the session opens; the Kermit sample sends a file to the host's gkermit by macro.
Needs the Telnet method, the 3270 personality and the Kermit method among the modules, and gkermit;
without them the test fails."""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
PRACTICE_HOST = REPO / "tools" / "practice-host" / "practice_host.py"
SAMPLE = REPO / "samples" / "practice-logon.vlm"
PASSWORD = "s3cret7"

failures = []
passes = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    (passes if condition else failures).append(what)


class PracticeHost:
    def __init__(self, folder: pathlib.Path):
        self.log = folder / "host.log"
        self.kermit_folder = folder / "kermit"
        self.kermit_folder.mkdir()
        self.proc = subprocess.Popen(
            ["/usr/bin/python3", str(PRACTICE_HOST), "--tn3270", "0", "--log", str(self.log),
             "--password", PASSWORD, "--kermit", "0", "--kermit-folder", str(self.kermit_folder)],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.port = None
        self.kermit_port = None
        for line in self.proc.stdout:
            parts = line.split()
            if parts and parts[0] == "tn3270":
                self.port = int(parts[2])
            if parts and parts[0] == "kermit":
                self.kermit_port = int(parts[2])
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


def session_file(folder: pathlib.Path, port: int, name: str, macros: str = "") -> pathlib.Path:
    text = ("[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
            "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=%d\r\nAutoConnect=1\r\nAttempt3270E=1\r\n"
            "[TN3270]\r\nOperLevel=21\r\n" % port)
    if macros:
        lines = macros.splitlines()
        text += "[Session Macros]\r\nLines=%d\r\n" % len(lines)
        text += "".join('Line%d="%s"\r\n' % (n + 1, line) for n, line in enumerate(lines))
    path = folder / name
    path.write_bytes(text.encode("cp1252"))
    return path


def run(keswin: str, home: pathlib.Path, macro: pathlib.Path, session: pathlib.Path, answer: str = ""):
    env = dict(os.environ, KESWIN_HOME=str(home), QT_QPA_PLATFORM="offscreen")
    return subprocess.run([keswin, "--no-prompt", "--macro", str(macro), str(session)], input=answer + "\n",
                          env=env, capture_output=True, text=True, timeout=90)


def main(keswin: str) -> int:
    modules = pathlib.Path(keswin).parent / "modules"
    for name in ("Brantix.so", "Wendle.so", "ScriptEngine.so", "kermit.so"):
        if not any(p.name.lower() == name.lower() for p in modules.glob("*.so")):
            print("FAIL  module %s is not built" % name)
            return 1
    with tempfile.TemporaryDirectory() as temp:
        folder = pathlib.Path(temp)
        home = folder / "home"
        home.mkdir()
        host = PracticeHost(folder)
        try:
            # The sample logs on with the password typed at its prompt and prints both screens.
            session = session_file(folder, host.port, "practice.vlw")
            result = run(keswin, home, SAMPLE, session, PASSWORD)
            check(result.returncode == 0, "the sample macro exits 0 (stderr: %s)" % result.stderr.strip())
            check("User ID . . . ." in result.stdout, "the log-on screen is printed")
            check("Logged on as KESWIN" in result.stdout, "the menu after the log-on is printed")
            check(PASSWORD not in result.stdout + result.stderr, "the password is printed nowhere")
            logons = [e for e in host.events() if e.get("event") == "logon"]
            check(any(e.get("user") == "KESWIN" and e.get("accepted") for e in logons),
                  "the host logged the user on")

            # A broken macro exits 1 and names the line of the fault.
            broken = folder / "broken.vlm"
            broken.write_text("Sub Main\n    Print \"before\"\n    Session.NoSuchMember 1\nEnd Sub\n")
            result = run(keswin, home, broken, session)
            check(result.returncode == 1, "a broken macro exits 1")
            check("Line 3" in result.stderr, "its message names line 3: %s" % result.stderr.strip())
            check(result.stdout.splitlines()[:1] == ["before"], "what it printed before the fault is kept")

            syntax = folder / "syntax.vlm"
            syntax.write_text("Sub Main\n    If Then\nEnd Sub\n")
            result = run(keswin, home, syntax, session)
            check(result.returncode == 1 and "Line 2" in result.stderr, "a syntax error exits 1 with its line")

            missing = run(keswin, home, folder / "none.vlm", session)
            check(missing.returncode == 1 and "none.vlm" in missing.stderr, "a missing macro file exits 1")

            # The session's own Session_Connect runs when it opens: it types the user ID that
            # Main then finds on the screen.
            connect = "\n".join([
                "Sub Session_Connect",
                "    Set w = Session.EventWait",
                "    n = 0",
                "    Do While InStr(Session.ScreenText(1, 1, 1, 32767), \"User ID\") = 0 And n < 20",
                "        w.EventType = 1",
                "        w.Timeout = 1",
                "        w.Start",
                "        n = n + 1",
                "    Loop",
                "    Session.Send \"FROMOPEN\"",
                "End Sub",
            ])
            with_connect = session_file(folder, host.port, "connect.vlw", connect)
            check_screen = folder / "check.vlm"
            check_screen.write_text("Sub Main\n    Print Session.ScreenText(9, 1, 1, 80)\nEnd Sub\n")
            result = run(keswin, home, check_screen, with_connect)
            check(result.returncode == 0 and "FROMOPEN" in result.stdout,
                  "Session_Connect ran at open: %r" % result.stdout.strip())

            # A session file of the older kind names its personality and its start-up script only
            # once upgraded: the script, converted into Session_Connect, runs at the first open.
            # ("::" lines of the script pass into the macro as they are.)
            macros = home / "macros"
            macros.mkdir(parents=True, exist_ok=True)
            (macros / "LOGIN.VSL").write_bytes(("\r\n".join([
                ":: Set w = Session.EventWait",
                ":: n = 0",
                ":: Do While InStr(Session.ScreenText(1, 1, 1, 32767), \"User ID\") = 0 And n < 20",
                "::     w.EventType = 1",
                "::     w.Timeout = 1",
                "::     w.Start",
                "::     n = n + 1",
                ":: Loop",
                "send \"FROMOLD\"",
            ]) + "\r\n").encode("cp1252"))
            old = folder / "old.vlw"
            old.write_bytes(("[Comm]\r\nCommMethod=Aldreth.dll\r\n[Comm-Telnet]\r\nHostName=127.0.0.1\r\n"
                             "PortNumber=%d\r\nAutoConnect=1\r\n[Script]\r\n"
                             "ScriptStartupFile=C:\\VLWIN\\SCRIPTS\\LOGIN.VSL\r\n[Dec]\r\nOperLevel=2004\r\n"
                             % host.port).encode("cp1252"))
            result = run(keswin, home, check_screen, old)
            check(result.returncode == 0 and "FROMOLD" in result.stdout,
                  "a converted old session's Session_Connect ran at open: %r %r"
                  % (result.stdout.strip(), result.stderr.strip()[-300:]))
            check((folder / "old.BAK").exists() and "Personality=Brantix" in old.read_text(errors="replace"),
                  "the old session file was upgraded and kept as .BAK")

            # The Kermit sample, a 3270 session in line mode: the macro starts the host's gkermit
            # and sends a file of every byte value to it; SendFile answers whether it arrived.
            kermit_session = folder / "kermit.vlw"
            kermit_session.write_text((REPO / "samples" / "practice-kermit.vlw").read_text()
                                      .replace("@KERMIT_PORT@", str(host.kermit_port)))
            payload = folder / "every-byte.bin"
            payload.write_bytes(bytes(range(256)) * 64 + b"\0" * 3000)
            kermit_macro = folder / "kermit.vlm"
            kermit_macro.write_text("\n".join([
                "Sub Main",
                "    Set w = Session.EventWait",
                "    n = 0",
                "    Do While InStr(Session.ScreenText(1, 1, 1, 32767), \"kermit>\") = 0 And n < 20",
                "        w.EventType = 1",
                "        w.Timeout = 1",
                "        w.Start",
                "        n = n + 1",
                "    Loop",
                "    Print \"prompt seen \" & (n < 20)",
                "    Session.Send \"receive\" & Chr(13)",
                "    Print \"SendFile \" & Transfer.SendFile(\"%s\")" % payload,
                "End Sub",
            ]) + "\n")
            result = run(keswin, home, kermit_macro, kermit_session)
            arrived = host.kermit_folder / payload.name
            check(result.returncode == 0 and "SendFile True" in result.stdout,
                  "Transfer.SendFile by macro answers True: %r %r" % (result.stdout.strip(), result.stderr.strip()))
            check("prompt seen True" in result.stdout,
                  "the line-mode screen's text reaches the macro: %r" % result.stdout.strip())
            check(arrived.exists() and arrived.read_bytes() == payload.read_bytes(),
                  "the file reached the host's gkermit unchanged")
            if failures:
                print("the host's Kermit events: %r" % [e for e in host.events() if e.get("event") in ("command", "kermit")])
        finally:
            host.stop()
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
