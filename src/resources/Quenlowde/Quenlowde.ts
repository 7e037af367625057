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
            <source>Codepage 850 (International)</source>
            <comment>12103</comment>
            <translation>Codepage 850 (International)</translation>
        </message>
        <message>
            <source>Codepage 852 (Slavic)</source>
            <comment>12104</comment>
            <translation>Codepage 852 (Slawisch)</translation>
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
            <source>Codepage 863 (French Canadian)</source>
            <comment>12109</comment>
            <translation>Codepage 863 (Französisch-Kanadisch)</translation>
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
            <translation>Da&amp;tei</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <comment>28811</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>B&amp;earbeiten</translation>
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
            <source>Communication Method &amp;Properties...</source>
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
            <extracomment>group: Options menu</extracomment>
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
            <extracomment>group: Edit menu</extracomment>
            <translation>Ein&amp;fügen	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Keyboard Maps...</source>
            <comment>28841</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Tastaturbelegungen...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons...</source>
            <comment>28842</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Velkor-Sc&amp;haltflächen...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons	Alt+B</source>
            <comment>28843</comment>
            <extracomment>group: Options menu</extracomment>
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
            <extracomment>group: Options menu</extracomment>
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
            <extracomment>group: Options menu</extracomment>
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
        <message>
            <source>Left Double Click</source>
            <comment>283</comment>
            <translation>Links-Doppelklick</translation>
        </message>
        <message>
            <source>Alt Left Double Click</source>
            <comment>284</comment>
            <translation>Alt+Links-Doppelklick</translation>
        </message>
        <message>
            <source>Middle Click</source>
            <comment>286</comment>
            <translation>Mittelklick</translation>
        </message>
        <message>
            <source>Shift Middle Click</source>
            <comment>287</comment>
            <translation>Umschalt+Mittelklick</translation>
        </message>
        <message>
            <source>Control Middle Click</source>
            <comment>289</comment>
            <translation>Strg+Mittelklick</translation>
        </message>
        <message>
            <source>Alt Middle Click</source>
            <comment>290</comment>
            <translation>Alt+Mittelklick</translation>
        </message>
        <message>
            <source>Middle Double Click</source>
            <comment>291</comment>
            <translation>Mittel-Doppelklick</translation>
        </message>
        <message>
            <source>Shift Middle Double Click</source>
            <comment>292</comment>
            <translation>Umschalt+Mittel-Doppelklick</translation>
        </message>
        <message>
            <source>Control Middle Double Click</source>
            <comment>293</comment>
            <translation>Strg+Mittel-Doppelklick</translation>
        </message>
        <message>
            <source>Alt Middle Double Click</source>
            <comment>294</comment>
            <translation>Alt+Mittel-Doppelklick</translation>
        </message>
        <message>
            <source>Right Click</source>
            <comment>295</comment>
            <translation>Rechtsklick</translation>
        </message>
        <message>
            <source>Shift Right Click</source>
            <comment>296</comment>
            <translation>Umschalt+Rechtsklick</translation>
        </message>
        <message>
            <source>Control Right Click</source>
            <comment>297</comment>
            <translation>Strg+Rechtsklick</translation>
        </message>
        <message>
            <source>Alt Right Click</source>
            <comment>298</comment>
            <translation>Alt+Rechtsklick</translation>
        </message>
        <message>
            <source>Right Double Click</source>
            <comment>299</comment>
            <translation>Rechts-Doppelklick</translation>
        </message>
        <message>
            <source>Shift Right Double Click</source>
            <comment>300</comment>
            <translation>Umschalt+Rechts-Doppelklick</translation>
        </message>
        <message>
            <source>Control Right Double Click</source>
            <comment>301</comment>
            <translation>Strg+Rechts-Doppelklick</translation>
        </message>
        <message>
            <source>Alt Right Double Click</source>
            <comment>302</comment>
            <translation>Alt+Rechts-Doppelklick</translation>
        </message>
        <message>
            <source>&lt;None&gt;</source>
            <comment>303</comment>
            <translation>&lt;Keine&gt;</translation>
        </message>
        <message>
            <source>Display Pop-up Menu</source>
            <comment>304</comment>
            <translation>Kontextmenü anzeigen</translation>
        </message>
        <message>
            <source>Move Cursor to Selected Location</source>
            <comment>305</comment>
            <translation>Cursor an die gewählte Stelle setzen</translation>
        </message>
        <message>
            <source>Run Macro</source>
            <comment>306</comment>
            <translation>Makro ausführen</translation>
        </message>
        <message>
            <source>Type End-of-line Character</source>
            <comment>307</comment>
            <translation>Zeilenendezeichen eingeben</translation>
        </message>
        <message>
            <source>Type First Character of Selected Word</source>
            <comment>308</comment>
            <translation>Ersten Buchstaben des gewählten Worts eingeben</translation>
        </message>
        <message>
            <source>Type Marked Region</source>
            <comment>309</comment>
            <translation>Markierten Bereich eingeben</translation>
        </message>
        <message>
            <source>Type Selected Character</source>
            <comment>310</comment>
            <translation>Gewähltes Zeichen eingeben</translation>
        </message>
        <message>
            <source>Type Selected Word</source>
            <comment>311</comment>
            <translation>Gewähltes Wort eingeben</translation>
        </message>
        <message>
            <source>Type Selected Word as Key</source>
            <comment>312</comment>
            <translation>Gewähltes Wort als Taste eingeben</translation>
        </message>
        <message>
            <source>Type Enter Key</source>
            <comment>313</comment>
            <translation>Eingabetaste senden</translation>
        </message>
        <message>
            <source>Map not active when disconnected.</source>
            <comment>13773</comment>
            <translation>Die Tastaturbelegung ist ohne Verbindung nicht aktiv.</translation>
        </message>
    </context>
    <context>
        <name>Emulator\Dialogs</name>
        <message>
            <source>Unable to Initialize.</source>
            <comment>256</comment>
            <translation>Initialisierung nicht möglich.</translation>
        </message>
        <message>
            <source>Permanently delete %1?</source>
            <comment>257</comment>
            <translation>%1 endgültig löschen?</translation>
        </message>
        <message>
            <source>Warning: The following previously defined macros no longer exist</source>
            <comment>259</comment>
            <translation>Warnung: Die folgenden zuvor definierten Makros sind nicht mehr vorhanden</translation>
        </message>
        <message>
            <source>already exists. Overwrite scheme?</source>
            <comment>288</comment>
            <translation>ist bereits vorhanden. Schema überschreiben?</translation>
        </message>
        <message>
            <source>%1 x %2 sample font</source>
            <comment>2852</comment>
            <translation>Beispielschrift %1 x %2</translation>
        </message>
        <message>
            <source>Delete scheme:</source>
            <comment>2853</comment>
            <translation>Schema löschen:</translation>
        </message>
        <message>
            <source>vloenu.hlp</source>
            <comment>5119</comment>
            <translation>vloenu.hlp</translation>
        </message>
        <message>
            <source>Internet links</source>
            <comment>21241</comment>
            <translation>Internetverknüpfungen</translation>
        </message>
        <message>
            <source>E-mail links</source>
            <comment>21242</comment>
            <translation>E-Mail-Verknüpfungen</translation>
        </message>
        <message>
            <source>Display</source>
            <comment>29100</comment>
            <translation>Anzeige</translation>
        </message>
        <message>
            <source>Terminal</source>
            <comment>29101</comment>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <comment>29102</comment>
            <translation>Tastatur</translation>
        </message>
        <message>
            <source>Tabs</source>
            <comment>29103</comment>
            <translation>Tabulatoren</translation>
        </message>
        <message>
            <source>Fonts</source>
            <comment>29104</comment>
            <translation>Schriftarten</translation>
        </message>
        <message>
            <source>Colors</source>
            <comment>29105</comment>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Printer</source>
            <comment>29106</comment>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>Cursor</source>
            <comment>29110</comment>
            <translation>Cursor</translation>
        </message>
        <message>
            <source>&amp;Block</source>
            <comment>29111</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Block</translation>
        </message>
        <message>
            <source>&amp;Underline</source>
            <comment>29112</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Unterstrich</translation>
        </message>
        <message>
            <source>Sho&amp;w connect time on status bar</source>
            <comment>29113</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Verbindungszeit in der Statusleiste anzeigen</translation>
        </message>
        <message>
            <source> &amp;Enable history</source>
            <comment>29114</comment>
            <extracomment>group: Display page</extracomment>
            <translation> Ver&amp;lauf aktivieren</translation>
        </message>
        <message>
            <source>&amp;History size:</source>
            <comment>29115</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Größe des Verlaufs:</translation>
        </message>
        <message>
            <source>K bytes</source>
            <comment>29116</comment>
            <translation>KByte</translation>
        </message>
        <message>
            <source>Re&amp;verse screen colors</source>
            <comment>29117</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Bildschirmfarben u&amp;mkehren</translation>
        </message>
        <message>
            <source>&amp;Show 3D screen border</source>
            <comment>29118</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;3D-Bildschirmrahmen anzeigen</translation>
        </message>
        <message>
            <source>Enable &amp;null handling</source>
            <comment>29119</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Nullbehandlung aktivieren</translation>
        </message>
        <message>
            <source>&amp;Display nulls as center dots</source>
            <comment>29120</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Nullen als &amp;Punkte in der Mitte anzeigen</translation>
        </message>
        <message>
            <source>Screen</source>
            <comment>29121</comment>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Nulls</source>
            <comment>29122</comment>
            <translation>Nullen</translation>
        </message>
        <message>
            <source>Terminal &amp;type:</source>
            <comment>29130</comment>
            <extracomment>group: Terminal page</extracomment>
            <translation>&amp;Terminaltyp:</translation>
        </message>
        <message>
            <source>&amp;Character set:</source>
            <comment>29131</comment>
            <extracomment>group: Terminal page</extracomment>
            <translation>&amp;Zeichensatz:</translation>
        </message>
        <message>
            <source>The terminal type cannot be changed while the session is connected.</source>
            <comment>29132</comment>
            <translation>Der Terminaltyp kann nicht geändert werden, solange die Sitzung verbunden ist.</translation>
        </message>
        <message>
            <source>Auto-&amp;repeat</source>
            <comment>29140</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Automatische &amp;Wiederholung</translation>
        </message>
        <message>
            <source>Function, Alt and Ctrl keys act as</source>
            <comment>29141</comment>
            <translation>Funktions-, Alt- und Strg-Tasten wirken als</translation>
        </message>
        <message>
            <source>&amp;Terminal keys</source>
            <comment>29142</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>&amp;Terminaltasten</translation>
        </message>
        <message>
            <source>&amp;Windows keys</source>
            <comment>29143</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>W&amp;indows-Tasten</translation>
        </message>
        <message>
            <source>Auto-re&amp;set</source>
            <comment>29144</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Automatisches &amp;Zurücksetzen</translation>
        </message>
        <message>
            <source>Auto-skip &amp;cursor</source>
            <comment>29145</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>&amp;Cursor automatisch weitersetzen</translation>
        </message>
        <message>
            <source>Enable type-a&amp;head</source>
            <comment>29146</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>&amp;Vorauseingabe aktivieren</translation>
        </message>
        <message>
            <source>Click the ruler to set or remove a tab stop, or set stops at an interval.</source>
            <comment>29150</comment>
            <translation>Klicken Sie auf das Lineal, um einen Tabstopp zu setzen oder zu entfernen, oder setzen Sie Tabstopps in festem Abstand.</translation>
        </message>
        <message>
            <source>&amp;Set Tabs</source>
            <comment>29151</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>Tabstopps &amp;setzen</translation>
        </message>
        <message>
            <source>e&amp;very</source>
            <comment>29152</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>&amp;alle</translation>
        </message>
        <message>
            <source>spaces</source>
            <comment>29153</comment>
            <translation>Zeichen</translation>
        </message>
        <message>
            <source>&amp;Clear Tabs</source>
            <comment>29154</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>Tabstopps &amp;löschen</translation>
        </message>
        <message>
            <source>Font size</source>
            <comment>29160</comment>
            <translation>Schriftgröße</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <comment>29161</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>&amp;Breite:</translation>
        </message>
        <message>
            <source>&amp;Height:</source>
            <comment>29162</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>&amp;Höhe:</translation>
        </message>
        <message>
            <source>&amp;Minimum width:</source>
            <comment>29163</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>&amp;Mindestbreite:</translation>
        </message>
        <message>
            <source>M&amp;inimum height:</source>
            <comment>29164</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Mi&amp;ndesthöhe:</translation>
        </message>
        <message>
            <source>A&amp;uto-size fonts to session window size</source>
            <comment>29165</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Schriftgröße &amp;automatisch an das Sitzungsfenster anpassen</translation>
        </message>
        <message>
            <source>&amp;Snap session window to font size</source>
            <comment>29166</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Sitzungsfenster an die &amp;Schriftgröße anpassen</translation>
        </message>
        <message>
            <source>Preview of normal text</source>
            <comment>29167</comment>
            <translation>Vorschau von normalem Text</translation>
        </message>
        <message>
            <source>Cu&amp;rrent color scheme:</source>
            <comment>29170</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Aktuelles &amp;Farbschema:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>29171</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <comment>29172</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <comment>29173</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;Attribute:</source>
            <comment>29174</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Attribut:</translation>
        </message>
        <message>
            <source>Foreground</source>
            <comment>29175</comment>
            <translation>Vordergrund</translation>
        </message>
        <message>
            <source>Background</source>
            <comment>29176</comment>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Set &amp;Custom...</source>
            <comment>29177</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Benutzerdefiniert...</translation>
        </message>
        <message>
            <source>Set C&amp;ustom...</source>
            <comment>29178</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Benutzer&amp;definiert...</translation>
        </message>
        <message>
            <source>Enable b&amp;linking</source>
            <comment>29179</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Bl&amp;inken aktivieren</translation>
        </message>
        <message>
            <source>Enable &amp;multiple background colors</source>
            <comment>29180</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Mehrere Hintergrundfarben aktivieren</translation>
        </message>
        <message>
            <source>Set to De&amp;fault Terminal Colors</source>
            <comment>29181</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>S&amp;tandardfarben des Terminals</translation>
        </message>
        <message>
            <source>Save Color Scheme</source>
            <comment>29182</comment>
            <translation>Farbschema speichern</translation>
        </message>
        <message>
            <source>Color &amp;scheme name:</source>
            <comment>29183</comment>
            <extracomment>group: Save scheme</extracomment>
            <translation>Name des &amp;Farbschemas:</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <comment>29184</comment>
            <translation>Benutzerdefinierte Farbe</translation>
        </message>
        <message>
            <source>Normal mode</source>
            <comment>29190</comment>
            <translation>Normalmodus</translation>
        </message>
        <message>
            <source>Alternate mode</source>
            <comment>29191</comment>
            <translation>Alternativmodus</translation>
        </message>
        <message>
            <source>&amp;Use default font</source>
            <comment>29192</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Standardschrift &amp;verwenden</translation>
        </message>
        <message>
            <source>&amp;Set Font...</source>
            <comment>29193</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Schrift &amp;festlegen...</translation>
        </message>
        <message>
            <source>Use &amp;default font</source>
            <comment>29194</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Standard&amp;schrift verwenden</translation>
        </message>
        <message>
            <source>Se&amp;t Font...</source>
            <comment>29195</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Schrift fes&amp;tlegen...</translation>
        </message>
        <message>
            <source>Font:</source>
            <comment>29196</comment>
            <translation>Schrift:</translation>
        </message>
        <message>
            <source>Size:</source>
            <comment>29197</comment>
            <translation>Größe:</translation>
        </message>
        <message>
            <source>Style:</source>
            <comment>29198</comment>
            <translation>Schriftschnitt:</translation>
        </message>
        <message>
            <source>Send &amp;form feed at end of print job</source>
            <comment>29199</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Am Ende des Druckauftrags einen Seitenvorschub se&amp;nden</translation>
        </message>
        <message>
            <source>Keyboard Maps</source>
            <comment>29200</comment>
            <translation>Tastaturbelegungen</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <comment>29201</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Anzeigen:</translation>
        </message>
        <message>
            <source>Current &amp;keyboard map:</source>
            <comment>29202</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>Aktuelle &amp;Tastaturbelegung:</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <comment>29203</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Bearbeiten...</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <comment>29204</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Neu...</translation>
        </message>
        <message>
            <source>&amp;Delete...</source>
            <comment>29205</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Löschen...</translation>
        </message>
        <message>
            <source> &amp;Locations...</source>
            <comment>29206</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation> &amp;Speicherorte...</translation>
        </message>
        <message>
            <source>The keyboard map %1 could not be deleted.</source>
            <comment>29207</comment>
            <translation>Die Tastaturbelegung %1 konnte nicht gelöscht werden.</translation>
        </message>
        <message>
            <source>VelkorMouse</source>
            <comment>29210</comment>
            <translation>VelkorMouse</translation>
        </message>
        <message>
            <source>Select a mouse event and a corresponding mouse action.</source>
            <comment>29211</comment>
            <translation>Wählen Sie ein Mausereignis und eine zugehörige Mausaktion.</translation>
        </message>
        <message>
            <source>Mouse event</source>
            <comment>29212</comment>
            <translation>Mausereignis</translation>
        </message>
        <message>
            <source>Mouse action</source>
            <comment>29213</comment>
            <translation>Mausaktion</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <comment>29214</comment>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Enable &amp;screen hotkeys</source>
            <comment>29215</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>&amp;Bildschirm-Tastenkürzel aktivieren</translation>
        </message>
        <message>
            <source>Enable Velkor &amp;Buttons hotkeys</source>
            <comment>29216</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Tastenkürzel der Velkor-&amp;Schaltflächen aktivieren</translation>
        </message>
        <message>
            <source>At end of action</source>
            <comment>29217</comment>
            <translation>Am Ende der Aktion</translation>
        </message>
        <message>
            <source>&amp;Edit/Debug Macro</source>
            <comment>29218</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Makro b&amp;earbeiten/debuggen</translation>
        </message>
        <message>
            <source>T&amp;ype end-of-line character</source>
            <comment>29219</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Zeilenende&amp;zeichen eingeben</translation>
        </message>
        <message>
            <source>Austria</source>
            <comment>31150</comment>
            <translation>Österreich</translation>
        </message>
        <message>
            <source>Belgium</source>
            <comment>31151</comment>
            <translation>Belgien</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>31152</comment>
            <translation>Brasilien</translation>
        </message>
        <message>
            <source>Canada Bilingual</source>
            <comment>31153</comment>
            <translation>Kanada (zweisprachig)</translation>
        </message>
        <message>
            <source>Denmark</source>
            <comment>31154</comment>
            <translation>Dänemark</translation>
        </message>
        <message>
            <source>Finland</source>
            <comment>31155</comment>
            <translation>Finnland</translation>
        </message>
        <message>
            <source>France</source>
            <comment>31156</comment>
            <translation>Frankreich</translation>
        </message>
        <message>
            <source>Germany</source>
            <comment>31157</comment>
            <translation>Deutschland</translation>
        </message>
        <message>
            <source>Italy</source>
            <comment>31158</comment>
            <translation>Italien</translation>
        </message>
        <message>
            <source>Latin America</source>
            <comment>31159</comment>
            <translation>Lateinamerika</translation>
        </message>
        <message>
            <source>Multinational</source>
            <comment>31160</comment>
            <translation>Multinational</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>31161</comment>
            <translation>Niederlande</translation>
        </message>
        <message>
            <source>Norway</source>
            <comment>31162</comment>
            <translation>Norwegen</translation>
        </message>
        <message>
            <source>Portugal</source>
            <comment>31163</comment>
            <translation>Portugal</translation>
        </message>
        <message>
            <source>Spain</source>
            <comment>31164</comment>
            <translation>Spanien</translation>
        </message>
        <message>
            <source>Sweden</source>
            <comment>31165</comment>
            <translation>Schweden</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>31166</comment>
            <translation>Großbritannien</translation>
        </message>
        <message>
            <source>United States</source>
            <comment>31167</comment>
            <translation>USA</translation>
        </message>
        <message>
            <source>Text Selection</source>
            <comment>31236</comment>
            <translation>Textauswahl</translation>
        </message>
        <message>
            <source>History</source>
            <comment>31237</comment>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Protected Highlighted Alpha</source>
            <comment>31238</comment>
            <translation>Geschützt, hervorgehoben, alphanumerisch</translation>
        </message>
        <message>
            <source>Protected Highlighted Numeric</source>
            <comment>31239</comment>
            <translation>Geschützt, hervorgehoben, numerisch</translation>
        </message>
        <message>
            <source>Unprotected Highlighted Alpha</source>
            <comment>31240</comment>
            <translation>Ungeschützt, hervorgehoben, alphanumerisch</translation>
        </message>
        <message>
            <source>Unprotected Highlighted Numeric</source>
            <comment>31241</comment>
            <translation>Ungeschützt, hervorgehoben, numerisch</translation>
        </message>
        <message>
            <source>Protected Normal Alpha</source>
            <comment>31242</comment>
            <translation>Geschützt, normal, alphanumerisch</translation>
        </message>
        <message>
            <source>Protected Normal Numeric</source>
            <comment>31243</comment>
            <translation>Geschützt, normal, numerisch</translation>
        </message>
        <message>
            <source>Unprotected Normal Alpha</source>
            <comment>31244</comment>
            <translation>Ungeschützt, normal, alphanumerisch</translation>
        </message>
        <message>
            <source>Unprotected Normal Numeric</source>
            <comment>31245</comment>
            <translation>Ungeschützt, normal, numerisch</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>31246</comment>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Red</source>
            <comment>31247</comment>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Pink</source>
            <comment>31248</comment>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>31249</comment>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Turquoise</source>
            <comment>31250</comment>
            <translation>Türkis</translation>
        </message>
        <message>
            <source>Yellow</source>
            <comment>31251</comment>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>White</source>
            <comment>31252</comment>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Operator Information Area</source>
            <comment>31253</comment>
            <translation>Bedienerinformationsbereich</translation>
        </message>
        <message>
            <source>All Keyboard Maps</source>
            <comment>32809</comment>
            <translation>Alle Tastaturbelegungen</translation>
        </message>
        <message>
            <source>Workgroup Keyboard Maps</source>
            <comment>32810</comment>
            <translation>Tastaturbelegungen der Arbeitsgruppe</translation>
        </message>
        <message>
            <source>User Keyboard  Maps</source>
            <comment>32811</comment>
            <translation>Tastaturbelegungen des Benutzers</translation>
        </message>
        <message>
            <source>&lt;Default keyboard map&gt;</source>
            <comment>32812</comment>
            <translation>&lt;Standard-Tastaturbelegung&gt;</translation>
        </message>
        <message>
            <source>You cannot edit a macro while another macro is running.
You must stop the currently running macro before you can edit this one.

Do you want to stop the currently running macro?</source>
            <comment>33346</comment>
            <translation>Sie können kein Makro bearbeiten, während ein anderes Makro läuft.
Sie müssen das laufende Makro beenden, bevor Sie dieses bearbeiten können.

Möchten Sie das laufende Makro beenden?</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Velkor Keswin</source>
            <comment>100</comment>
            <translation>Velkor Keswin</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>101</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>Da&amp;tei</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <comment>102</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <comment>103</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Ö&amp;ffnen...	Ctrl+O</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>104</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>105</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <comment>106</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <comment>107</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Fenster</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <comment>108</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Überlappend</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <comment>109</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Nebeneinander</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <comment>110</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Symbole anordnen</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>111</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <comment>112</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Optionen...</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>113</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Sprache...</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>114</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>115</comment>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Sessions (*.vlw)</source>
            <comment>116</comment>
            <translation>Sitzungen (*.vlw)</translation>
        </message>
        <message>
            <source>Open Session</source>
            <comment>117</comment>
            <translation>Sitzung öffnen</translation>
        </message>
        <message>
            <source>Save Session As</source>
            <comment>118</comment>
            <translation>Sitzung speichern unter</translation>
        </message>
        <message>
            <source>No session module is installed that can open this file.</source>
            <comment>119</comment>
            <translation>Es ist kein Sitzungsmodul installiert, das diese Datei öffnen kann.</translation>
        </message>
        <message>
            <source>The session did not open: %1</source>
            <comment>121</comment>
            <translation>Die Sitzung wurde nicht geöffnet: %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>122</comment>
            <translation>Unbekannte Option: %1</translation>
        </message>
        <message>
            <source>Usage: keswin [--no-prompt] [--single-window] [--macro FILE] [SESSION.vlw ...]</source>
            <comment>123</comment>
            <translation>Aufruf: keswin [--no-prompt] [--single-window] [--macro DATEI] [SITZUNG.vlw ...]</translation>
        </message>
        <message>
            <source>The module inventory is not installed; no session can be made.</source>
            <comment>124</comment>
            <translation>Das Modulverzeichnis ist nicht installiert; es kann keine Sitzung erstellt werden.</translation>
        </message>
        <message>
            <source>The macro %1 failed: %2</source>
            <comment>125</comment>
            <translation>Das Makro %1 ist fehlgeschlagen: %2</translation>
        </message>
        <message>
            <source>A macro runs against a session: name a session file after the macro.</source>
            <comment>126</comment>
            <translation>Ein Makro läuft in einer Sitzung: Geben Sie nach dem Makro eine Sitzungsdatei an.</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>130</comment>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>131</comment>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>&amp;Warn when closing a connected session</source>
            <comment>132</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Beim Schließen einer verbundenen Sitzung &amp;warnen</translation>
        </message>
        <message>
            <source>When a changed session &amp;closes:</source>
            <comment>133</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Wenn eine geänderte Sitzung &amp;geschlossen wird:</translation>
        </message>
        <message>
            <source>Ask whether to save</source>
            <comment>134</comment>
            <translation>Nachfragen</translation>
        </message>
        <message>
            <source>Save without asking</source>
            <comment>135</comment>
            <translation>Ohne Rückfrage speichern</translation>
        </message>
        <message>
            <source>Discard the changes</source>
            <comment>136</comment>
            <translation>Änderungen verwerfen</translation>
        </message>
        <message>
            <source>When the host &amp;disconnects:</source>
            <comment>137</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Wenn der Host die Verbindung &amp;trennt:</translation>
        </message>
        <message>
            <source>Close the session</source>
            <comment>138</comment>
            <translation>Sitzung schließen</translation>
        </message>
        <message>
            <source>Offer to connect again</source>
            <comment>139</comment>
            <translation>Erneute Verbindung anbieten</translation>
        </message>
        <message>
            <source>Close Velkor Keswin</source>
            <comment>140</comment>
            <translation>Velkor Keswin beenden</translation>
        </message>
        <message>
            <source>E&amp;xit when the last session closes</source>
            <comment>141</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Beenden, wenn die letzte Sit&amp;zung geschlossen wird</translation>
        </message>
        <message>
            <source>&amp;Flash a minimised session when data arrives</source>
            <comment>142</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Minimierte Sitzung bei eingehenden Daten &amp;blinken lassen</translation>
        </message>
        <message>
            <source>New sessions</source>
            <comment>143</comment>
            <translation>Neue Sitzungen</translation>
        </message>
        <message>
            <source>Connection &amp;type (empty: ask):</source>
            <comment>144</comment>
            <extracomment>group: New sessions page</extracomment>
            <translation>Verbindungs&amp;typ (leer: fragen):</translation>
        </message>
        <message>
            <source>&amp;Host name (empty: ask):</source>
            <comment>145</comment>
            <extracomment>group: New sessions page</extracomment>
            <translation>&amp;Hostname (leer: fragen):</translation>
        </message>
        <message>
            <source>&amp;Keep running after the last session closes</source>
            <comment>146</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Nach dem Schließen der letzten Sitzung weiter&amp;laufen</translation>
        </message>
        <message>
            <source>Folders</source>
            <comment>147</comment>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Fo&amp;lder:</source>
            <comment>148</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Ordner:</translation>
        </message>
        <message>
            <source>Sessions</source>
            <comment>149</comment>
            <translation>Sitzungen</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>150</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Durchsuchen...</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <comment>151</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Pfad:</translation>
        </message>
        <message>
            <source>&amp;Help Topics</source>
            <comment>152</comment>
            <extracomment>group: Help menu</extracomment>
            <translation>&amp;Hilfethemen</translation>
        </message>
        <message>
            <source>When a session opens, its log&amp;in macro:</source>
            <comment>153</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Beim Öffnen einer Sitzung wird ihr Anmelde&amp;makro:</translation>
        </message>
        <message>
            <source>Runs</source>
            <comment>154</comment>
            <translation>ausgeführt</translation>
        </message>
        <message>
            <source>Opens in the editor</source>
            <comment>155</comment>
            <translation>im Editor geöffnet</translation>
        </message>
        <message>
            <source>Is recorded anew</source>
            <comment>156</comment>
            <translation>neu aufgezeichnet</translation>
        </message>
        <message>
            <source>Mark web &amp;addresses on the screen as links</source>
            <comment>157</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Web&amp;adressen auf dem Bildschirm als Verknüpfungen markieren</translation>
        </message>
        <message>
            <source>Mark &amp;mail addresses on the screen as links</source>
            <comment>158</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>&amp;E-Mail-Adressen auf dem Bildschirm als Verknüpfungen markieren</translation>
        </message>
        <message>
            <source>A new macro</source>
            <comment>159</comment>
            <translation>Ein neues Makro</translation>
        </message>
        <message>
            <source>Language</source>
            <comment>160</comment>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>&amp;Language of menus, dialogs and messages:</source>
            <comment>161</comment>
            <translation>&amp;Sprache der Menüs, Dialoge und Meldungen:</translation>
        </message>
        <message>
            <source>English</source>
            <comment>162</comment>
            <translation>English</translation>
        </message>
        <message>
            <source>Deutsch</source>
            <comment>163</comment>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Français</source>
            <comment>164</comment>
            <translation>Français</translation>
        </message>
        <message>
            <source>Español</source>
            <comment>165</comment>
            <translation>Español</translation>
        </message>
        <message>
            <source>A recorded macro</source>
            <comment>166</comment>
            <translation>Ein aufgezeichnetes Makro</translation>
        </message>
        <message>
            <source>File dialogs</source>
            <comment>170</comment>
            <translation>Dateidialoge</translation>
        </message>
        <message>
            <source>User keyboard maps</source>
            <comment>171</comment>
            <translation>Tastaturbelegungen des Benutzers</translation>
        </message>
        <message>
            <source>Workgroup keyboard maps</source>
            <comment>172</comment>
            <translation>Tastaturbelegungen der Arbeitsgruppe</translation>
        </message>
        <message>
            <source>User phone books</source>
            <comment>173</comment>
            <translation>Telefonbücher des Benutzers</translation>
        </message>
        <message>
            <source>Workgroup phone books</source>
            <comment>174</comment>
            <translation>Telefonbücher der Arbeitsgruppe</translation>
        </message>
        <message>
            <source>User macros</source>
            <comment>175</comment>
            <translation>Makros des Benutzers</translation>
        </message>
        <message>
            <source>Workgroup macros</source>
            <comment>176</comment>
            <translation>Makros der Arbeitsgruppe</translation>
        </message>
    </context>
    <context>
        <name>Personality\Brantix</name>
        <message>
            <source>IBM 3270 Emulation Properties</source>
            <comment>2451</comment>
            <translation>Eigenschaften der IBM 3270-Emulation</translation>
        </message>
        <message>
            <source>IBM 3278-2</source>
            <comment>2516</comment>
            <translation>IBM 3278-2</translation>
        </message>
        <message>
            <source>IBM 3278-3</source>
            <comment>2517</comment>
            <translation>IBM 3278-3</translation>
        </message>
        <message>
            <source>IBM 3278-4</source>
            <comment>2518</comment>
            <translation>IBM 3278-4</translation>
        </message>
        <message>
            <source>IBM 3278-5</source>
            <comment>2519</comment>
            <translation>IBM 3278-5</translation>
        </message>
        <message>
            <source>IBM 3279-2</source>
            <comment>2520</comment>
            <translation>IBM 3279-2</translation>
        </message>
        <message>
            <source>IBM 3279-3</source>
            <comment>2521</comment>
            <translation>IBM 3279-3</translation>
        </message>
        <message>
            <source>IBM 3278-2E</source>
            <comment>2524</comment>
            <translation>IBM 3278-2E</translation>
        </message>
        <message>
            <source>IBM 3278-3E</source>
            <comment>2525</comment>
            <translation>IBM 3278-3E</translation>
        </message>
        <message>
            <source>IBM 3278-4E</source>
            <comment>2526</comment>
            <translation>IBM 3278-4E</translation>
        </message>
        <message>
            <source>IBM 3278-5E</source>
            <comment>2527</comment>
            <translation>IBM 3278-5E</translation>
        </message>
        <message>
            <source>IBM 3279-2E</source>
            <comment>2528</comment>
            <translation>IBM 3279-2E</translation>
        </message>
        <message>
            <source>IBM 3279-3E</source>
            <comment>2529</comment>
            <translation>IBM 3279-3E</translation>
        </message>
        <message>
            <source>327enu.hlp</source>
            <comment>5122</comment>
            <translation>327enu.hlp</translation>
        </message>
        <message>
            <source>C&amp;lear Unprotected Fields	Alt+Z</source>
            <comment>32761</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>&amp;Ungeschützte Felder löschen	Alt+Z</translation>
        </message>
    </context>
    <context>
        <name>Personality\Corvane</name>
        <message>
            <source>IBM 3477-FC</source>
            <comment>879</comment>
            <translation>IBM 3477-FC</translation>
        </message>
        <message>
            <source>IBM 3477-FG</source>
            <comment>880</comment>
            <translation>IBM 3477-FG</translation>
        </message>
        <message>
            <source>IBM 3180-2</source>
            <comment>881</comment>
            <translation>IBM 3180-2</translation>
        </message>
        <message>
            <source>IBM 3179-2</source>
            <comment>882</comment>
            <translation>IBM 3179-2</translation>
        </message>
        <message>
            <source>IBM 3196-A1</source>
            <comment>883</comment>
            <translation>IBM 3196-A1</translation>
        </message>
        <message>
            <source>IBM 5292-2</source>
            <comment>884</comment>
            <translation>IBM 5292-2</translation>
        </message>
        <message>
            <source>IBM 5291-1</source>
            <comment>885</comment>
            <translation>IBM 5291-1</translation>
        </message>
        <message>
            <source>IBM 5251-11</source>
            <comment>886</comment>
            <translation>IBM 5251-11</translation>
        </message>
        <message>
            <source>IBM 5250 Emulation Properties</source>
            <comment>2451</comment>
            <translation>Eigenschaften der IBM 5250-Emulation</translation>
        </message>
        <message>
            <source>525enu.hlp</source>
            <comment>5122</comment>
            <translation>525enu.hlp</translation>
        </message>
        <message>
            <source>Blue Extended</source>
            <comment>31254</comment>
            <translation>Blau erweitert</translation>
        </message>
        <message>
            <source>Red  Extended</source>
            <comment>31255</comment>
            <translation>Rot erweitert</translation>
        </message>
        <message>
            <source>Pink Extended</source>
            <comment>31256</comment>
            <translation>Rosa erweitert</translation>
        </message>
        <message>
            <source>Green Extended</source>
            <comment>31257</comment>
            <translation>Grün erweitert</translation>
        </message>
        <message>
            <source>Turquoise Extended</source>
            <comment>31258</comment>
            <translation>Türkis erweitert</translation>
        </message>
        <message>
            <source>Yellow Extended</source>
            <comment>31259</comment>
            <translation>Gelb erweitert</translation>
        </message>
        <message>
            <source>White Extended</source>
            <comment>31260</comment>
            <translation>Weiß erweitert</translation>
        </message>
    </context>
</TS>
