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
            <source>&amp;Macros...</source>
            <comment>28826</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Makros...</translation>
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
            <translation>Dateiübertragung per &amp;Drag &amp;&amp; Drop...	Alt+D</translation>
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
            <source>Toggle Large/Small Popup Keyboard</source>
            <comment>28852</comment>
            <translation>Große/kleine Terminaltastatur</translation>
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
        <message>
            <source>&amp;OK</source>
            <comment>194</comment>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>All Files|*.*|</source>
            <comment>316</comment>
            <translation>Alle Dateien|*.*|</translation>
        </message>
        <message>
            <source>Session Options</source>
            <comment>400</comment>
            <translation>Sitzungsoptionen</translation>
        </message>
        <message>
            <source>User and workgroup macro files must reside in the user and workgroup macro folders, respectively.  You cannot enter a full path to a macro file name here.  Type a file name, with no path information,  to create a new macro file in one of the macro folders.</source>
            <comment>3923</comment>
            <translation>Benutzer- und Arbeitsgruppen-Makrodateien müssen in den Benutzer- bzw. Arbeitsgruppen-Makroordnern liegen.  Sie können hier keinen vollständigen Pfad zu einer Makrodatei angeben.  Geben Sie einen Dateinamen ohne Pfadangabe ein,  um eine neue Makrodatei in einem der Makroordner anzulegen.</translation>
        </message>
        <message>
            <source>A file name MUST be given!</source>
            <comment>3926</comment>
            <translation>Es MUSS ein Dateiname angegeben werden!</translation>
        </message>
        <message>
            <source>Macros cannot run: the script engine is not installed.</source>
            <comment>3940</comment>
            <translation>Makros können nicht ausgeführt werden: Die Skript-Engine ist nicht installiert.</translation>
        </message>
        <message>
            <source>The macro file %1 cannot be read.</source>
            <comment>3941</comment>
            <translation>Die Makrodatei %1 kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The macro did not run.</source>
            <comment>3942</comment>
            <translation>Das Makro wurde nicht ausgeführt.</translation>
        </message>
        <message>
            <source>vloenu.hlp</source>
            <comment>5119</comment>
            <translation>vloenu.hlp</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>28860</comment>
            <translation>Mitschnitt</translation>
        </message>
        <message>
            <source>&amp;Default capture file name:</source>
            <comment>28861</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Standardname der Mitschnittdatei:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>28862</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Durchsuchen...</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>28863</comment>
            <translation>Mitschnitt</translation>
        </message>
        <message>
            <source>&amp;Text only</source>
            <comment>28864</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Nur &amp;Text</translation>
        </message>
        <message>
            <source>All &amp;incoming data</source>
            <comment>28865</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Alle &amp;eingehenden Daten</translation>
        </message>
        <message>
            <source>&amp;End of line handling:</source>
            <comment>28866</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Zeilenende-Behandlung:</translation>
        </message>
        <message>
            <source>When the file exists</source>
            <comment>28867</comment>
            <translation>Wenn die Datei vorhanden ist</translation>
        </message>
        <message>
            <source>&amp;Overwrite the file</source>
            <comment>28868</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Datei &amp;überschreiben</translation>
        </message>
        <message>
            <source>Appe&amp;nd to the file</source>
            <comment>28869</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>An die Datei an&amp;hängen</translation>
        </message>
        <message>
            <source>&amp;Prompt whether to overwrite or append</source>
            <comment>28870</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Nachfragen, ob überschrieben oder angehängt werden soll</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>28871</comment>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Replace blank lines with</source>
            <comment>28872</comment>
            <translation>Leerzeilen ersetzen durch</translation>
        </message>
        <message>
            <source>Characters</source>
            <comment>28873</comment>
            <translation>Zeichen</translation>
        </message>
        <message>
            <source>Lines</source>
            <comment>28874</comment>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Pause</source>
            <comment>28875</comment>
            <translation>Pause</translation>
        </message>
        <message>
            <source>&amp;Wait for the host to echo the character</source>
            <comment>28876</comment>
            <translation>Auf das &amp;Echo des Zeichens durch den Host warten</translation>
        </message>
        <message>
            <source>Wait for the host to echo the line</source>
            <comment>28877</comment>
            <translation>Auf das Echo der Zeile durch den Host warten</translation>
        </message>
        <message>
            <source>ms</source>
            <comment>28878</comment>
            <translation>ms</translation>
        </message>
        <message>
            <source>Character Conversion</source>
            <comment>28879</comment>
            <translation>Zeichenumsetzung</translation>
        </message>
        <message>
            <source>Convert international characters</source>
            <comment>28880</comment>
            <translation>Internationale Zeichen umsetzen</translation>
        </message>
        <message>
            <source>During pa&amp;stes and captures</source>
            <comment>28881</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>Beim E&amp;infügen und Mitschneiden</translation>
        </message>
        <message>
            <source>During file &amp;transfers</source>
            <comment>28882</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>Bei &amp;Dateiübertragungen</translation>
        </message>
        <message>
            <source>&amp;Character set for files on your computer:</source>
            <comment>28883</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>&amp;Zeichensatz für Dateien auf Ihrem Computer:</translation>
        </message>
        <message>
            <source>Macros</source>
            <comment>28884</comment>
            <translation>Makros</translation>
        </message>
        <message>
            <source>&amp;User macro file name:</source>
            <comment>28885</comment>
            <extracomment>group: Macros page</extracomment>
            <translation>&amp;Benutzer-Makrodatei:</translation>
        </message>
        <message>
            <source>&amp;Workgroup macro file name:</source>
            <comment>28886</comment>
            <extracomment>group: Macros page</extracomment>
            <translation>&amp;Arbeitsgruppen-Makrodatei:</translation>
        </message>
        <message>
            <source>Default Handling</source>
            <comment>32821</comment>
            <translation>Standardbehandlung</translation>
        </message>
        <message>
            <source>No Special Handling</source>
            <comment>32822</comment>
            <translation>Keine besondere Behandlung</translation>
        </message>
        <message>
            <source>Send Carriage Return (CR)</source>
            <comment>32823</comment>
            <translation>Wagenrücklauf senden (CR)</translation>
        </message>
        <message>
            <source>Send Line Feed (LF)</source>
            <comment>32824</comment>
            <translation>Zeilenvorschub senden (LF)</translation>
        </message>
        <message>
            <source>Send Carriage Return / Line Feed (CR/LF)</source>
            <comment>32825</comment>
            <translation>Wagenrücklauf / Zeilenvorschub senden (CR/LF)</translation>
        </message>
        <message>
            <source>Save Carriage Return (CR)</source>
            <comment>32826</comment>
            <translation>Wagenrücklauf speichern (CR)</translation>
        </message>
        <message>
            <source>Save Line Feed (LF)</source>
            <comment>32827</comment>
            <translation>Zeilenvorschub speichern (LF)</translation>
        </message>
        <message>
            <source>Save Carriage Return / Line Feed (CR/LF)</source>
            <comment>32828</comment>
            <translation>Wagenrücklauf / Zeilenvorschub speichern (CR/LF)</translation>
        </message>
        <message>
            <source>Macro recording component (RECORD.DLL) not found.  Unable to start recording.</source>
            <comment>33336</comment>
            <translation>Die Komponente zur Makroaufzeichnung (RECORD.DLL) wurde nicht gefunden.  Die Aufzeichnung kann nicht gestartet werden.</translation>
        </message>
        <message>
            <source>Unable to initialize macro recording.</source>
            <comment>33337</comment>
            <translation>Die Makroaufzeichnung kann nicht initialisiert werden.</translation>
        </message>
        <message>
            <source>Select Capture file</source>
            <comment>33347</comment>
            <translation>Mitschnittdatei auswählen</translation>
        </message>
        <message>
            <source>No file transfer protocols available</source>
            <comment>3775</comment>
            <translation>Keine Dateiübertragungsprotokolle verfügbar</translation>
        </message>
        <message>
            <source>The current file transfer protocol is busy.  Unable to change protocols at this time.</source>
            <comment>3780</comment>
            <translation>Das aktuelle Dateiübertragungsprotokoll ist beschäftigt.  Das Protokoll kann jetzt nicht gewechselt werden.</translation>
        </message>
        <message>
            <source>Unable to initialize the selected file transfer protocol.</source>
            <comment>3781</comment>
            <translation>Das ausgewählte Dateiübertragungsprotokoll kann nicht initialisiert werden.</translation>
        </message>
        <message>
            <source>File Transfer Protocol</source>
            <comment>3782</comment>
            <translation>Dateiübertragungsprotokoll</translation>
        </message>
        <message>
            <source>Select a file transfer protocol for this session.</source>
            <comment>3783</comment>
            <translation>Wählen Sie ein Dateiübertragungsprotokoll für diese Sitzung.</translation>
        </message>
        <message>
            <source>PC Key: </source>
            <comment>1105</comment>
            <translation>PC-Taste: </translation>
        </message>
        <message>
            <source>Unable to initialize popup keyboards.</source>
            <comment>3784</comment>
            <translation>Die Bildschirmtastaturen können nicht initialisiert werden.</translation>
        </message>
        <message>
            <source>Select the file where you want to save all incoming data.  To stop the capture, select Stop Capture on the Tools menu.</source>
            <comment>28890</comment>
            <translation>Wählen Sie die Datei, in der alle eingehenden Daten gespeichert werden.  Um den Mitschnitt zu beenden, wählen Sie im Menü Extras den Befehl Mitschnitt beenden.</translation>
        </message>
        <message>
            <source>Select the files you want to paste to the host.  To change the rate at which characters are sent to the host, click the Properties button.</source>
            <comment>28891</comment>
            <translation>Wählen Sie die Dateien, die Sie beim Host einfügen möchten.  Um die Geschwindigkeit zu ändern, mit der Zeichen an den Host gesendet werden, klicken Sie auf Eigenschaften.</translation>
        </message>
        <message>
            <source>Copy screen to &amp;beginning of capture file</source>
            <comment>28892</comment>
            <extracomment>group: Capture dialog</extracomment>
            <translation>Bildschirm an den &amp;Anfang der Mitschnittdatei kopieren</translation>
        </message>
        <message>
            <source>&amp;Convert international characters</source>
            <comment>28893</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>Internationale Zeichen &amp;umsetzen</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>28894</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>28895</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>&amp;Eigenschaften...</translation>
        </message>
        <message>
            <source>The selection could not be written to %s.</source>
            <comment>28896</comment>
            <translation>Die Auswahl konnte nicht in %s geschrieben werden.</translation>
        </message>
        <message>
            <source>Copy to File</source>
            <comment>32804</comment>
            <translation>In Datei kopieren</translation>
        </message>
        <message>
            <source>All Files (*.*)|*.*|Text Files (*.TXT)|*.TXT||</source>
            <comment>32805</comment>
            <translation>Alle Dateien (*.*)|*.*|Textdateien (*.TXT)|*.TXT||</translation>
        </message>
        <message>
            <source>Paste from File</source>
            <comment>32817</comment>
            <translation>Aus Datei einfügen</translation>
        </message>
        <message>
            <source>&amp;Start Paste</source>
            <comment>32818</comment>
            <extracomment>group: Paste dialog</extracomment>
            <translation>Einfügen &amp;starten</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>32819</comment>
            <translation>Mitschnitt</translation>
        </message>
        <message>
            <source>&amp;Start Capture</source>
            <comment>32820</comment>
            <extracomment>group: Capture dialog</extracomment>
            <translation>Mitschnitt &amp;starten</translation>
        </message>
        <message>
            <source>Stop &amp;Capture</source>
            <comment>32829</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Mitsch&amp;nitt beenden</translation>
        </message>
        <message>
            <source>Start &amp;Capture...</source>
            <comment>32830</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Mitsch&amp;nitt starten...</translation>
        </message>
        <message>
            <source>Replay captured file</source>
            <comment>33333</comment>
            <translation>Mitschnittdatei wiedergeben</translation>
        </message>
        <message>
            <source>All Incoming Data|*.CAP|Text Files|*.TXT|All Files|*.*|</source>
            <comment>33334</comment>
            <translation>Alle eingehenden Daten|*.CAP|Textdateien|*.TXT|Alle Dateien|*.*|</translation>
        </message>
        <message>
            <source>Text Files|*.TXT|All Files|*.*|</source>
            <comment>33335</comment>
            <translation>Textdateien|*.TXT|Alle Dateien|*.*|</translation>
        </message>
        <message>
            <source>All Incoming Data|*.CAP|Text Only|*.TXT|</source>
            <comment>33341</comment>
            <translation>Alle eingehenden Daten|*.CAP|Nur Text|*.TXT|</translation>
        </message>
        <message>
            <source>Characters will be converted from host characters to %s characters.</source>
            <comment>33342</comment>
            <translation>Die Zeichen werden von Hostzeichen in den Zeichensatz %s umgesetzt.</translation>
        </message>
        <message>
            <source>Characters will be converted from %s characters to host characters.</source>
            <comment>33343</comment>
            <translation>Die Zeichen werden vom Zeichensatz %s in Hostzeichen umgesetzt.</translation>
        </message>
        <message>
            <source>Characters will not be converted.</source>
            <comment>33344</comment>
            <translation>Die Zeichen werden nicht umgesetzt.</translation>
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
    <context>
        <name>Framework\Macros</name>
        <message>
            <source>Macros</source>
            <comment>148</comment>
            <translation>Makros</translation>
        </message>
        <message>
            <source>New Macro</source>
            <comment>149</comment>
            <translation>Neues Makro</translation>
        </message>
        <message>
            <source>Existing Macros</source>
            <comment>150</comment>
            <translation>Vorhandene Makros</translation>
        </message>
        <message>
            <source>User Macro File</source>
            <comment>3909</comment>
            <translation>Benutzer-Makrodatei</translation>
        </message>
        <message>
            <source>Workgroup Macro File</source>
            <comment>3910</comment>
            <translation>Arbeitsgruppen-Makrodatei</translation>
        </message>
        <message>
            <source>Other Macro File</source>
            <comment>3911</comment>
            <translation>Andere Makrodatei</translation>
        </message>
        <message>
            <source>Predefined Session Macros</source>
            <comment>3912</comment>
            <translation>Vordefinierte Sitzungsmakros</translation>
        </message>
        <message>
            <source>Compatible Script</source>
            <comment>3913</comment>
            <translation>Kompatibles Skript</translation>
        </message>
        <message>
            <source>&lt;no file selected&gt;</source>
            <comment>3914</comment>
            <translation>&lt;keine Datei ausgewählt&gt;</translation>
        </message>
        <message>
            <source>Stop Rec&amp;ording</source>
            <comment>3915</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Auf&amp;zeichnung beenden</translation>
        </message>
        <message>
            <source>This macro is run automatically when the session is opened.</source>
            <comment>3916</comment>
            <translation>Dieses Makro wird beim Öffnen der Sitzung automatisch ausgeführt.</translation>
        </message>
        <message>
            <source>This macro is run when a session is about to close.  If Cancel is set to TRUE, the disconnect dialog will not appear.</source>
            <comment>3917</comment>
            <translation>Dieses Makro wird ausgeführt, bevor eine Sitzung geschlossen wird.  Wenn Cancel auf TRUE gesetzt wird, erscheint das Dialogfeld zum Trennen nicht.</translation>
        </message>
        <message>
            <source>There is no User Macro File specified for this session.  You can specify one from the Macros tab of the Session Options dialog on the Properties menu.</source>
            <comment>3918</comment>
            <translation>Für diese Sitzung ist keine Benutzer-Makrodatei angegeben.  Sie können eine auf der Registerkarte Makros des Dialogfelds Sitzungsoptionen im Menü Eigenschaften angeben.</translation>
        </message>
        <message>
            <source>There is no Workgroup Macro File specified for this session.  You can specify one from the Macros tab of the Session Options dialog on the Properties menu.</source>
            <comment>3919</comment>
            <translation>Für diese Sitzung ist keine Arbeitsgruppen-Makrodatei angegeben.  Sie können eine auf der Registerkarte Makros des Dialogfelds Sitzungsoptionen im Menü Eigenschaften angeben.</translation>
        </message>
        <message>
            <source>Select a compatible Velkor script file using the Browse button below.</source>
            <comment>3920</comment>
            <translation>Wählen Sie mit der Schaltfläche Durchsuchen unten eine kompatible Velkor-Skriptdatei aus.</translation>
        </message>
        <message>
            <source>Macro Files|*.vlm||</source>
            <comment>3921</comment>
            <translation>Makrodateien|*.vlm||</translation>
        </message>
        <message>
            <source>Compatible Script Files|*.vsl||</source>
            <comment>3922</comment>
            <translation>Kompatible Skriptdateien|*.vsl||</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <comment>3924</comment>
            <translation>Aufzeichnung starten</translation>
        </message>
        <message>
            <source>A macro named</source>
            <comment>3930</comment>
            <translation>Ein Makro namens</translation>
        </message>
        <message>
            <source>already exists.  Overwrite the existing macro?</source>
            <comment>3931</comment>
            <translation>ist bereits vorhanden.  Soll das vorhandene Makro überschrieben werden?</translation>
        </message>
        <message>
            <source>%s has just been translated to %s, a standalone macro in VML (Velkor Macro Language).

To execute the translated macro now, click OK.

To review the macro, click Cancel. Then select the macro in the standard way: from the Macros dialog, select Other Macro File, Browse, %s, and then click OK. When you return to the Macros dialog, click Edit/Debug to review the macro or Run to execute it.</source>
            <comment>3932</comment>
            <translation>%s wurde soeben in %s übersetzt, ein eigenständiges Makro in VML (Velkor Macro Language).

Klicken Sie auf OK, um das übersetzte Makro jetzt auszuführen.

Um das Makro zu prüfen, klicken Sie auf Abbrechen. Wählen Sie das Makro dann wie gewohnt aus: im Dialogfeld Makros Andere Makrodatei, Durchsuchen, %s, und klicken Sie dann auf OK. Zurück im Dialogfeld Makros klicken Sie auf Bearbeiten/Debuggen, um das Makro zu prüfen, oder auf Ausführen, um es auszuführen.</translation>
        </message>
        <message>
            <source>File error translating selected compatible script.</source>
            <comment>3933</comment>
            <translation>Dateifehler beim Übersetzen des ausgewählten kompatiblen Skripts.</translation>
        </message>
        <message>
            <source>Macros &amp;available in:</source>
            <comment>3950</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Makros &amp;verfügbar in:</translation>
        </message>
        <message>
            <source>&amp;Macro name:</source>
            <comment>3951</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Makroname:</translation>
        </message>
        <message>
            <source>File name:</source>
            <comment>3952</comment>
            <translation>Dateiname:</translation>
        </message>
        <message>
            <source>Description:</source>
            <comment>3953</comment>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>3954</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Durchsuchen...</translation>
        </message>
        <message>
            <source>&amp;Edit/Debug</source>
            <comment>3955</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Bearbeiten/Debuggen</translation>
        </message>
        <message>
            <source>&amp;Create</source>
            <comment>3956</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Erstellen</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>3957</comment>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>&amp;Debug Mode</source>
            <comment>3958</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Debug-Mod&amp;us</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <comment>3959</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Insert Copy of...</source>
            <comment>3960</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>Kopie &amp;einfügen von...</translation>
        </message>
        <message>
            <source>Insert &amp;Call to...</source>
            <comment>3961</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>&amp;Aufruf einfügen von...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>3962</comment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>3963</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>A new macro</source>
            <comment>3964</comment>
            <translation>Ein neues Makro</translation>
        </message>
        <message>
            <source>A recorded macro</source>
            <comment>3965</comment>
            <translation>Ein aufgezeichnetes Makro</translation>
        </message>
        <message>
            <source>&amp;Stop Macro</source>
            <comment>33338</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Makro an&amp;halten</translation>
        </message>
        <message>
            <source>Rec&amp;ord...</source>
            <comment>33339</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Auf&amp;zeichnen...</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <comment>33340</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Ausführen</translation>
        </message>
    </context>
    <context>
        <name>Emulator\TextDisplay</name>
        <message>
            <source>Unable to start Mail application.  Make sure your mail application is installed correctly.</source>
            <comment>258</comment>
            <translation>Das E-Mail-Programm kann nicht gestartet werden.  Vergewissern Sie sich, dass Ihr E-Mail-Programm richtig installiert ist.</translation>
        </message>
        <message>
            <source>This session contains a script from a previous version of Velkor. Should it be converted?  Answering "No" will remove the script mapping.</source>
            <comment>260</comment>
            <translation>Diese Sitzung enthält ein Skript aus einer früheren Version von Velkor. Soll es konvertiert werden?  Bei "Nein" wird die Skriptzuordnung entfernt.</translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <comment>266</comment>
            <translation>Verbunden mit %1</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <comment>267</comment>
            <translation>Getrennt</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <comment>268</comment>
            <translation>Verbindung mit %1 wird hergestellt</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>272</comment>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Auto Print</source>
            <comment>273</comment>
            <translation>Autom. Druck</translation>
        </message>
        <message>
            <source>Controller</source>
            <comment>274</comment>
            <translation>Controller</translation>
        </message>
        <message>
            <source>Hold</source>
            <comment>277</comment>
            <translation>Halten</translation>
        </message>
        <message>
            <source>Local mode</source>
            <comment>279</comment>
            <translation>Lokaler Modus</translation>
        </message>
        <message>
            <source>Reset connection time?</source>
            <comment>280</comment>
            <translation>Verbindungszeit zurücksetzen?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>281</comment>
            <translation>Unbekannt</translation>
        </message>
        <message>
            <source>Reset Terminal</source>
            <comment>3511</comment>
            <translation>Terminal zurücksetzen</translation>
        </message>
        <message>
            <source>Toggle Terminal Keyboard Popup</source>
            <comment>3785</comment>
            <translation>Terminaltastatur ein-/ausblenden</translation>
        </message>
        <message>
            <source>&amp;Move Cursor Here</source>
            <comment>3900</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>Cursor &amp;hierher bewegen</translation>
        </message>
        <message>
            <source>&amp;Send %1 to Host</source>
            <comment>3902</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>%1 an den Host &amp;senden</translation>
        </message>
        <message>
            <source>&amp;Send to Host</source>
            <comment>3904</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>An den Host &amp;senden</translation>
        </message>
        <message>
            <source>&amp;Send Current Word to Host</source>
            <comment>3905</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>Aktuelles Wort an den Host &amp;senden</translation>
        </message>
        <message>
            <source>Another macro is already active.</source>
            <comment>3925</comment>
            <translation>Es ist bereits ein anderes Makro aktiv.</translation>
        </message>
        <message>
            <source>Copy Table</source>
            <comment>13787</comment>
            <translation>Tabelle kopieren</translation>
        </message>
        <message>
            <source>Clear Screen</source>
            <comment>32761</comment>
            <translation>Bildschirm löschen</translation>
        </message>
        <message>
            <source>Clear History</source>
            <comment>32762</comment>
            <translation>Verlauf löschen</translation>
        </message>
        <message>
            <source>&amp;Emulation...</source>
            <comment>32764</comment>
            <translation>&amp;Emulation...</translation>
        </message>
        <message>
            <source>Select Screen</source>
            <comment>32780</comment>
            <translation>Bildschirm auswählen</translation>
        </message>
        <message>
            <source>Screen + &amp;History</source>
            <comment>32806</comment>
            <extracomment>group: Print range</extracomment>
            <translation>Bildschirm + &amp;Verlauf</translation>
        </message>
        <message>
            <source>Scr&amp;een</source>
            <comment>32807</comment>
            <extracomment>group: Print range</extracomment>
            <translation>&amp;Bildschirm</translation>
        </message>
        <message>
            <source>Velkor now supports pop-up menus.  Would you like to change your VelkorMouse settings to use pop-up menus?</source>
            <comment>32814</comment>
            <translation>Velkor unterstützt jetzt Kontextmenüs.  Möchten Sie Ihre VelkorMouse-Einstellungen ändern, um Kontextmenüs zu verwenden?</translation>
        </message>
        <message>
            <source>Toggle Large/Small Popup Keyboard</source>
            <comment>32902</comment>
            <translation>Große/kleine Bildschirmtastatur umschalten</translation>
        </message>
        <message>
            <source>Toggle Wide/Compressed Display</source>
            <comment>32905</comment>
            <translation>Breite/komprimierte Anzeige umschalten</translation>
        </message>
        <message>
            <source>Change Font Properties</source>
            <comment>32906</comment>
            <translation>Schriftarteigenschaften ändern</translation>
        </message>
        <message>
            <source>Change Color Properties</source>
            <comment>32907</comment>
            <translation>Farbeigenschaften ändern</translation>
        </message>
        <message>
            <source>Select Screen + History</source>
            <comment>57642</comment>
            <translation>Bildschirm + Verlauf auswählen</translation>
        </message>
        <message>
            <source>VelkorMo&amp;use...</source>
            <comment>13793</comment>
            <translation>VelkorMo&amp;use...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <comment>57607</comment>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>Print Di&amp;rect</source>
            <comment>57608</comment>
            <translation>Dire&amp;kt drucken</translation>
        </message>
        <message>
            <source>Sen&amp;d Mail...</source>
            <comment>57612</comment>
            <translation>Als E-&amp;Mail senden...</translation>
        </message>
    </context>
</TS>
