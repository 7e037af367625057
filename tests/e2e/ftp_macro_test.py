#!/usr/bin/env python3
"""Drives a Telnet session's FTP transfer object by macro, as `keswin --no-prompt --macro` runs it,
against the practice host's FTP service, vsftpd and pyftpdlib: Transfer.Command "get a" answers
True and the file arrives, "delete nosuch" False, "pwd" returns; the password is never read back;
a macro in the form that recording writes (no password in it) replays against the practice host
with the password of the stored host profile. Needs the Telnet method, the 3270 personality, the
FTP module and both servers; without them the test fails."""

import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import time

REPO = pathlib.Path(__file__).resolve().parents[2]
PRACTICE_HOST = REPO / "tools" / "practice-host" / "practice_host.py"
FTP_PROFILE = REPO / "tools" / "practice-host" / "ftp_profile.py"
PYFTPD = REPO / "tests" / "ftp" / "engine" / "peers" / "pyftpd_peer.py"
# Capitals and a blank: the logon must keep them as given.
PASSWORD = "Pr4ctice Pw"

failures = []
passes = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    (passes if condition else failures).append(what)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, process, what):
    for _ in range(200):
        if process.poll() is not None:
            raise RuntimeError("%s exited at start" % what)
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=0.2):
                return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError("%s did not listen" % what)


class Servers:
    """The practice host (TN3270 for the session, FTP) and the two real FTP servers."""

    def __init__(self, folder: pathlib.Path):
        self.processes = []
        self.practice_root = folder / "practice-root"
        self.practice_root.mkdir()
        host = subprocess.Popen(
            ["/usr/bin/python3", str(PRACTICE_HOST), "--tn3270", "0", "--ftp", "0", "--ftp-root",
             str(self.practice_root), "--password", PASSWORD, "--log", str(folder / "host.log")],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.processes.append(host)
        ports = {}
        for line in host.stdout:
            parts = line.split()
            if len(parts) >= 3:
                ports[parts[0]] = int(parts[2])
            if line.startswith("ready"):
                break
        if "tn3270" not in ports or "ftp" not in ports:
            raise RuntimeError("the practice host did not start: " + host.stderr.read())
        self.tn3270_port = ports["tn3270"]
        # Each server: (name, port, user, password, start folder on the host, that folder here).
        self.ftp = [("practice", ports["ftp"], "Keswin", PASSWORD, "/", self.practice_root)]

        vs_root = folder / "vsftpd-root"
        (vs_root / "pub").mkdir(parents=True)
        os.chmod(vs_root, 0o755)
        os.chmod(vs_root / "pub", 0o777)
        vs_port = free_port()
        os.makedirs("/var/run/vsftpd/empty", exist_ok=True)
        conf = folder / "vsftpd.conf"
        conf.write_text("\n".join([
            "listen=YES", "listen_ipv6=NO", "background=NO", "listen_address=127.0.0.1",
            "listen_port=%d" % vs_port, "anonymous_enable=YES", "local_enable=NO", "no_anon_password=YES",
            "anon_root=%s" % vs_root, "write_enable=YES", "anon_upload_enable=YES",
            "anon_mkdir_write_enable=YES", "anon_other_write_enable=YES", "anon_world_readable_only=NO",
            "anon_umask=022", "allow_writeable_chroot=YES", "pasv_enable=NO", "port_enable=YES",
            "connect_from_port_20=NO", "seccomp_sandbox=NO", "isolate_network=NO", "isolate=NO",
            "secure_chroot_dir=/var/run/vsftpd/empty", "xferlog_enable=NO",
            "vsftpd_log_file=%s" % (folder / "vsftpd.log"), ""]))
        vs = subprocess.Popen(["/usr/sbin/vsftpd", str(conf)], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        self.processes.append(vs)
        wait_for_port(vs_port, vs, "vsftpd")
        self.ftp.append(("vsftpd", vs_port, "anonymous", "guest@example.com", "/pub", vs_root / "pub"))

        py_root = folder / "pyftpdlib-root"
        py_root.mkdir()
        py = subprocess.Popen(["/usr/bin/python3", str(PYFTPD), str(py_root)], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True)
        self.processes.append(py)
        line = py.stdout.readline()
        if not line.strip().isdigit():
            raise RuntimeError("pyftpdlib did not start: " + py.stderr.read())
        self.ftp.append(("pyftpdlib", int(line), "tester", "secret pw", "/", py_root))

    def stop(self):
        for process in self.processes:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


def telnet_session(folder: pathlib.Path, port: int) -> pathlib.Path:
    # A Telnet session: its transfer method is FTP unless the file says otherwise.
    text = ("[Session Settings]\r\nPersonality=Brantix\r\nCommunication Method=Telnet\r\n"
            "[Comm-Telnet]\r\nHostName=127.0.0.1\r\nPortNumber=%d\r\nAutoConnect=1\r\nAttempt3270E=1\r\n"
            "[TN3270]\r\nOperLevel=21\r\n" % port)
    path = folder / "telnet.vlw"
    path.write_bytes(text.encode("cp1252"))
    return path


def run(keswin: str, home: pathlib.Path, macro: pathlib.Path, session: pathlib.Path):
    env = dict(os.environ, KESWIN_HOME=str(home), QT_QPA_PLATFORM="offscreen")
    return subprocess.run([keswin, "--no-prompt", "--macro", str(macro), str(session)], input="\n",
                          env=env, capture_output=True, text=True, timeout=120)


def basic(s):
    """A text as a macro's string literal."""
    return '"' + s.replace('"', '""') + '"'


def main(keswin: str) -> int:
    modules = pathlib.Path(keswin).parent / "modules"
    for name in ("Brantix.so", "Wendle.so", "ScriptEngine.so", "FTP.so", "Pellham.so"):
        if not (modules / name).exists():
            print("FAIL  module %s is not built" % name)
            return 1
    for program in ("/usr/sbin/vsftpd",):
        if not shutil.which(program):
            print("FAIL  %s is not installed" % program)
            return 1
    with tempfile.TemporaryDirectory() as temp:
        folder = pathlib.Path(temp)
        home = folder / "home"
        home.mkdir()
        servers = Servers(folder)
        try:
            session = telnet_session(folder, servers.tn3270_port)
            for name, port, user, password, start, served in servers.ftp:
                (served / "a").write_bytes(b"alpha\nbeta\n")
                local = folder / ("local-" + name)
                local.mkdir()
                macro = folder / ("%s.vlm" % name)
                macro.write_text("\n".join([
                    "Sub Main",
                    "    Transfer.Setup %s" % basic("hostname=127.0.0.1 %d, username=%s, userpassword=%s"
                                                   % (port, user, password)),
                    "    Print \"protocol \" & Transfer.ProtocolName",
                    "    Print \"cd \" & Transfer.Command(%s)" % basic("cd " + start),
                    "    Print \"lcd \" & Transfer.Command(%s)" % basic("lcd '%s'" % local),
                    "    Print \"get \" & Transfer.Command(\"get a\")",
                    "    Print \"delete \" & Transfer.Command(\"delete nosuch\")",
                    "    Print \"pwd \" & Transfer.Command(\"pwd\")",
                    "    Print \"password [\" & Transfer.FTPUserPassword & \"]\"",
                    "End Sub",
                ]) + "\n")
                result = run(keswin, home, macro, session)
                out = result.stdout.splitlines()
                what = "%s: " % name
                check(result.returncode == 0, what + "the macro exits 0 (stderr: %s)" % result.stderr.strip())
                check("protocol FTP" in out, what + "the transfer object is the FTP method")
                check("cd True" in out and "lcd True" in out, what + "cd and lcd answer True: %r" % out)
                check("get True" in out, what + 'Transfer.Command "get a" answers True')
                arrived = local / "a"
                check(arrived.exists() and arrived.read_bytes() == b"alpha\r\nbeta\r\n",
                      what + "the file arrived, as text with CR LF")
                check("delete False" in out, what + '"delete nosuch" answers False')
                check("pwd True" in out, what + '"pwd" returns True')
                check("password []" in out, what + "the password reads back empty")
                check(password not in result.stdout + result.stderr, what + "the password is printed nowhere")

            # A macro as recording writes it: no password in it. The stored profile of that host
            # gives the logon its password.
            name, port, user, password, start, served = servers.ftp[0]
            subprocess.run(["/usr/bin/python3", str(FTP_PROFILE), str(home / "vlhost32.ini"), str(port)],
                           check=True)
            local = folder / "replay"
            local.mkdir()
            (served / "b").write_bytes(b"bravo\n")
            recorded = folder / "recorded.vlm"
            recorded.write_text("\r\n".join([
                "Sub Main",
                "    Transfer.FTPHostName = \"127.0.0.1 %d\"" % port,
                "    Transfer.FTPUserName = \"anonymous\"",
                "    Transfer.FTPUserPassword = \"\"",
                "    Transfer.Command \"Cd /\"",
                "    Transfer.Command \"Lcd '%s'\"" % local,
                "    Transfer.Command \"Get b %s\"" % (local / "b"),
                "    Transfer.Command \"quit\"",
                "End Sub",
            ]) + "\r\n")
            result = run(keswin, home, recorded, session)
            check(result.returncode == 0, "the recorded macro replays (stderr: %s)" % result.stderr.strip())
            check((local / "b").exists() and (local / "b").read_bytes() == b"bravo\r\n",
                  "its Get fetched the file with the stored profile's logon")
        finally:
            servers.stop()
    print("%d passed, %d failed" % (len(passes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
