#!/usr/bin/env python3
"""Drives `keswin --no-prompt --macro` against the practice host's 5250 service: a macro reads the
5250 automation members of the sign-on screen, types into its fields by key name, signs on and
waits for the host's answer with the event wait that recorded macros use.
Needs the Telnet method, the script engine and the 5250 personality among the modules."""

import pathlib
import subprocess
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]
PRACTICE_HOST = REPO / "tools" / "practice-host" / "practice_host.py"

MACRO = """Sub Main
    Do While Not Session.BufferFormatted
        Sleep 100
    Loop
    Do While Session.KeyboardLocked
        Sleep 100
    Loop
    Print "field " & Session.FieldStartRow & "," & Session.FieldStartCol & "-" & Session.FieldEndCol
    Print "protected " & Session.IsProtected(1, 1) & " " & Session.IsProtected(8, 53)
    Print "mark " & Session.IsFieldMark(8, 53) & " numeric " & Session.IsNumeric(8, 53) & " 3270 " & Session.In3270
    Session.Send "zed"
    Print "text [" & Session.FieldText(8, 53) & "] modified " & Session.FieldModified
    Session.SendKey "FTAB"
    Print "next " & Session.FieldStartRow
    Session.Send "demo"
    Session.SendKey "enter"
    ' The wait that the recorder writes after a key: it ends on the host's screen, not by time.
    Set RecordedWait = Session.EventWait
    Do While Session.KeyboardLocked
        RecordedWait.EventType = 1
        RecordedWait.Timeout = 30
        If RecordedWait.Start <> 1 Then
            Print "the event wait ended with " & RecordedWait.Status
            Exit Sub
        End If
    Loop
    Print Session.ScreenText(3, 1, 1, 80)
    ' The members that every text display answers from its document.
    Print "screen to file " & Session.ScreenToFile("@FOLDER@/screen.txt")
    Print "capture " & Session.Capture("@FOLDER@/capture.txt")
    Session.EndCapture
    Session.SetFontSize 9, 17
    Print "font " & Session.FontWidth & "x" & Session.FontHeight & " auto " & Session.FontAutoSize
End Sub
"""

EXPECTED = [
    "field 8,53-62",
    "protected True False",
    "mark True numeric False 3270 False",
    "text [ZED       ] modified True".strip(),
    "next 9",
    "Signed on as ZED. Select one of the following:",
    "screen to file True",
    "capture True",
    "font 9x17 auto False",
]


def main(program):
    host = subprocess.Popen(["/usr/bin/python3", str(PRACTICE_HOST), "--tn5250", "0"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        port = None
        for line in host.stdout:
            parts = line.split()
            if parts and parts[0] == "tn5250":
                port = int(parts[2])
            if line.startswith("ready"):
                break
        if port is None:
            print("FAIL  the practice host did not start")
            return 1
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            (folder / "home").mkdir()
            macro = folder / "signon.vlm"
            macro.write_text(MACRO.replace("@FOLDER@", str(folder)))
            session = folder / "practice-5250.vlw"
            session.write_bytes(("[Session Settings]\r\nPersonality=Corvane\r\nCommunication Method=Telnet\r\n"
                                 "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=%d\r\nAutoConnect=1\r\n"
                                 % port).encode("ascii"))
            env = {"KESWIN_HOME": str(folder / "home"), "QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"}
            run = subprocess.run([program, "--no-prompt", "--macro", str(macro), str(session)], env=env,
                                 capture_output=True, text=True, timeout=120)
            screen_file = folder / "screen.txt"
            screen = screen_file.read_text(errors="replace") if screen_file.exists() else ""
    finally:
        host.terminate()
        host.wait(10)
    printed = [line.strip() for line in run.stdout.splitlines()]
    failures = 0
    for line in EXPECTED:
        ok = line in printed
        failures += not ok
        print(("ok    " if ok else "FAIL  ") + line)
    ok = "Signed on as ZED" in screen
    failures += not ok
    print(("ok    " if ok else "FAIL  ") + "the screen file holds the screen")
    if run.returncode != 0:
        failures += 1
        print("FAIL  exit %d" % run.returncode)
    if failures:
        print("stdout:\n" + run.stdout + "\nstderr:\n" + run.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
