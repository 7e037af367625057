<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Framework\Session</name>
        <message>
            <source>Connect Error</source>
            <comment>236</comment>
            <translation>Verbindungsfehler</translation>
        </message>
        <message>
            <source>Connection timed-out.</source>
            <comment>240</comment>
            <translation>Zeitüberschreitung der Verbindung.</translation>
        </message>
        <message>
            <source>Connection refused.</source>
            <comment>241</comment>
            <translation>Verbindung abgelehnt.</translation>
        </message>
        <message>
            <source>Connection is no longer valid.</source>
            <comment>242</comment>
            <translation>Die Verbindung ist nicht mehr gültig.</translation>
        </message>
        <message>
            <source>No Error.</source>
            <comment>243</comment>
            <translation>Kein Fehler.</translation>
        </message>
        <message>
            <source>Out of memory.</source>
            <comment>244</comment>
            <translation>Nicht genügend Arbeitsspeicher.</translation>
        </message>
        <message>
            <source>Communication error.</source>
            <comment>245</comment>
            <translation>Kommunikationsfehler.</translation>
        </message>
        <message>
            <source>WINSOCK.DLL not found.</source>
            <comment>246</comment>
            <translation>WINSOCK.DLL wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>Incorrect WINSOCK.DLL version.</source>
            <comment>247</comment>
            <translation>Falsche Version von WINSOCK.DLL.</translation>
        </message>
        <message>
            <source>Unable to connect.</source>
            <comment>248</comment>
            <translation>Verbindung nicht möglich.</translation>
        </message>
        <message>
            <source>Host not found.</source>
            <comment>249</comment>
            <translation>Host nicht gefunden.</translation>
        </message>
        <message>
            <source>Host is unavailable.</source>
            <comment>250</comment>
            <translation>Der Host ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>Host is unreachable.</source>
            <comment>251</comment>
            <translation>Der Host ist nicht erreichbar.</translation>
        </message>
        <message>
            <source>Disconnected by host.</source>
            <comment>252</comment>
            <translation>Vom Host getrennt.</translation>
        </message>
        <message>
            <source>Network error.</source>
            <comment>253</comment>
            <translation>Netzwerkfehler.</translation>
        </message>
        <message>
            <source> </source>
            <comment>254</comment>
            <translation> </translation>
        </message>
        <message>
            <source>Col</source>
            <comment>261</comment>
            <translation>Sp</translation>
        </message>
        <message>
            <source>Row</source>
            <comment>262</comment>
            <translation>Zei</translation>
        </message>
        <message>
            <source>hr</source>
            <comment>263</comment>
            <translation>Std</translation>
        </message>
        <message>
            <source>min</source>
            <comment>264</comment>
            <translation>Min</translation>
        </message>
        <message>
            <source>Connect time</source>
            <comment>265</comment>
            <translation>Verbindungszeit</translation>
        </message>
        <message>
            <source>Macro</source>
            <comment>269</comment>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Wait</source>
            <comment>270</comment>
            <translation>Warten</translation>
        </message>
        <message>
            <source>Record</source>
            <comment>271</comment>
            <translation>Aufzeichnung</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>275</comment>
            <translation>Mitschnitt</translation>
        </message>
        <message>
            <source>Trace</source>
            <comment>276</comment>
            <translation>Ablaufverfolgung</translation>
        </message>
        <message>
            <source>Paused</source>
            <comment>278</comment>
            <translation>Angehalten</translation>
        </message>
        <message>
            <source>The settings in %s have changed.&#13;
&#13;
Do you want to save the changes?</source>
            <comment>285</comment>
            <translation>Die Einstellungen in %s wurden geändert.&#13;
&#13;
Möchten Sie die Änderungen speichern?</translation>
        </message>
        <message>
            <source>&amp;Connect...</source>
            <comment>317</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Verbinden...</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <comment>318</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Trennen</translation>
        </message>
        <message>
            <source>%s is still connected.  Do you want to disconnect it?</source>
            <comment>319</comment>
            <translation>%s ist noch verbunden.  Möchten Sie die Verbindung trennen?</translation>
        </message>
        <message>
            <source>&amp;Start Trace...</source>
            <comment>3506</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Ablaufverfolgung starten...</translation>
        </message>
        <message>
            <source>&amp;Stop Trace</source>
            <comment>3507</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Ablaufverfolgung beenden</translation>
        </message>
        <message>
            <source>Stops the macro recorder and saves the recorded macro
Stop Recording</source>
            <comment>3906</comment>
            <translation>Beendet die Makroaufzeichnung und speichert das aufgezeichnete Makro
Aufzeichnung beenden</translation>
        </message>
        <message>
            <source>Pause the macro recorder
Pause Recording</source>
            <comment>3907</comment>
            <translation>Hält die Makroaufzeichnung an
Aufzeichnung anhalten</translation>
        </message>
        <message>
            <source>Stops recording and discards the recorded macro
Abort Recording</source>
            <comment>3908</comment>
            <translation>Beendet die Aufzeichnung und verwirft das aufgezeichnete Makro
Aufzeichnung abbrechen</translation>
        </message>
        <message>
            <source>Macro Recorder</source>
            <comment>3909</comment>
            <translation>Makrorekorder</translation>
        </message>
        <message>
            <source>Windows text (ANSI)</source>
            <comment>12100</comment>
            <translation>Windows-Text (ANSI)</translation>
        </message>
        <message>
            <source>Current Codepage</source>
            <comment>12101</comment>
            <translation>Aktuelle Codepage</translation>
        </message>
        <message>
            <source>U.S. PC-ASCII</source>
            <comment>12102</comment>
            <translation>US-PC-ASCII</translation>
        </message>
        <message>
            <source>Codepage 850 (Multilingual Latin I)</source>
            <comment>12103</comment>
            <translation>Codepage 850 (Mehrsprachig Latin I)</translation>
        </message>
        <message>
            <source>Codepage 852 (Slavic Latin II)</source>
            <comment>12104</comment>
            <translation>Codepage 852 (Slawisch Latin II)</translation>
        </message>
        <message>
            <source>Codepage 855 (Cyrillic)</source>
            <comment>12105</comment>
            <translation>Codepage 855 (Kyrillisch)</translation>
        </message>
        <message>
            <source>Codepage 857 (Turkish)</source>
            <comment>12106</comment>
            <translation>Codepage 857 (Türkisch)</translation>
        </message>
        <message>
            <source>Codepage 860 (Portuguese)</source>
            <comment>12107</comment>
            <translation>Codepage 860 (Portugiesisch)</translation>
        </message>
        <message>
            <source>Codepage 861 (Icelandic)</source>
            <comment>12108</comment>
            <translation>Codepage 861 (Isländisch)</translation>
        </message>
        <message>
            <source>Codepage 863 (Canadian-French)</source>
            <comment>12109</comment>
            <translation>Codepage 863 (Kanadisch-Französisch)</translation>
        </message>
        <message>
            <source>Codepage 865 (Nordic)</source>
            <comment>12110</comment>
            <translation>Codepage 865 (Nordisch)</translation>
        </message>
        <message>
            <source>Codepage 866 (Russian)</source>
            <comment>12111</comment>
            <translation>Codepage 866 (Russisch)</translation>
        </message>
        <message>
            <source>Codepage 869 (Greek)</source>
            <comment>12112</comment>
            <translation>Codepage 869 (Griechisch)</translation>
        </message>
        <message>
            <source>New Session</source>
            <comment>28800</comment>
            <translation>Neue Sitzung</translation>
        </message>
        <message>
            <source>What type of connection do you have to the host?</source>
            <comment>28801</comment>
            <translation>Welche Art von Verbindung haben Sie zum Host?</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <comment>28802</comment>
            <extracomment>group: Wizard buttons</extracomment>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <comment>28803</comment>
            <extracomment>group: Wizard buttons</extracomment>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>28810</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <comment>28811</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Connection</source>
            <comment>28812</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Verbindung</translation>
        </message>
        <message>
            <source>&amp;Transfer</source>
            <comment>28813</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Übertragung</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>28814</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>28815</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <comment>28816</comment>
            <extracomment>group: File menu</extracomment>
            <translation>S&amp;peichern	Ctrl+S</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>28817</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>Connection &amp;Properties...</source>
            <comment>28818</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Verbindungs&amp;eigenschaften...</translation>
        </message>
        <message>
            <source>&amp;Online</source>
            <comment>28819</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Online</translation>
        </message>
        <message>
            <source>Send &amp;Break</source>
            <comment>28820</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Break senden</translation>
        </message>
        <message>
            <source>C&amp;lear Port</source>
            <comment>28821</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Anschluss &amp;zurücksetzen</translation>
        </message>
        <message>
            <source>Local &amp;Echo</source>
            <comment>28822</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Lokales Echo</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <comment>28823</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Optionen...</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>28824</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Sprache...</translation>
        </message>
        <message>
            <source>&amp;Session Options...</source>
            <comment>28825</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Sit&amp;zungsoptionen...</translation>
        </message>
        <message>
            <source>&amp;Macro</source>
            <comment>28826</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Makro</translation>
        </message>
        <message>
            <source>File Transfer &amp;Send...</source>
            <comment>28830</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Datei&amp;übertragung senden...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Receive...</source>
            <comment>28831</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateiübertragung &amp;empfangen...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Drag and Drop...	Alt+D</source>
            <comment>28832</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateiübertragung per &amp;Drag &amp; Drop...	Alt+D</translation>
        </message>
        <message>
            <source>File Transfer Comma&amp;nd Mode...	Alt+Y</source>
            <comment>28833</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateiübertragung im Befehls&amp;modus...	Alt+Y</translation>
        </message>
        <message>
            <source>&amp;File Transfer Protocol...</source>
            <comment>28834</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateiübertragungs&amp;protokoll...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Properties...</source>
            <comment>28835</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateiübertragungseigensc&amp;haften...</translation>
        </message>
        <message>
            <source>Start &amp;Capture...</source>
            <comment>28836</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Mitsch&amp;nitt starten...</translation>
        </message>
        <message>
            <source>Replay Captured &amp;File...</source>
            <comment>28837</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Mitschnitt &amp;wiedergeben...</translation>
        </message>
        <message>
            <source>C&amp;opy to File...</source>
            <comment>28838</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>In Datei &amp;kopieren...</translation>
        </message>
        <message>
            <source>Paste &amp;from File...</source>
            <comment>28839</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Aus Datei e&amp;infügen...</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <comment>28840</comment>
            <translation>Ein&amp;fügen	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Keyboard Maps...</source>
            <comment>28841</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Tastaturbelegungen...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons...</source>
            <comment>28842</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Velkor-&amp;Schaltflächen...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons	Alt+B</source>
            <comment>28843</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Velkor-S&amp;chaltflächen	Alt+B</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>28844</comment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Copy Table</source>
            <comment>28845</comment>
            <translation>Tabelle kopieren</translation>
        </message>
        <message>
            <source>Select Screen</source>
            <comment>28846</comment>
            <translation>Bildschirm auswählen</translation>
        </message>
        <message>
            <source>Select Screen + History</source>
            <comment>28847</comment>
            <translation>Bildschirm und Verlauf auswählen</translation>
        </message>
        <message>
            <source>Clear Screen</source>
            <comment>28848</comment>
            <translation>Bildschirm löschen</translation>
        </message>
        <message>
            <source>Clear History</source>
            <comment>28849</comment>
            <translation>Verlauf löschen</translation>
        </message>
        <message>
            <source>Reset Terminal</source>
            <comment>28850</comment>
            <translation>Terminal zurücksetzen</translation>
        </message>
        <message>
            <source>Toggle Terminal Keyboard Popup</source>
            <comment>28851</comment>
            <translation>Terminaltastatur ein-/ausblenden</translation>
        </message>
        <message>
            <source>Unable to save session settings.</source>
            <comment>33345</comment>
            <translation>Die Sitzungseinstellungen können nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Cannot open session settings file.</source>
            <comment>33348</comment>
            <translation>Die Sitzungseinstellungsdatei kann nicht geöffnet werden.</translation>
        </message>
    </context>
    <context>
        <name>Torvik32</name>
        <message>
            <source>OK</source>
            <comment>1</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>2</comment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>9</comment>
            <extracomment>group: Sheet buttons</extracomment>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <comment>12321</comment>
            <extracomment>group: Sheet buttons</extracomment>
            <translation>Ü&amp;bernehmen</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>12330</comment>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>The user guide could not be opened: %1</source>
            <comment>12331</comment>
            <translation>Das Benutzerhandbuch konnte nicht geöffnet werden: %1</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>57345</comment>
            <translation>Bereit</translation>
        </message>
    </context>
</TS>
