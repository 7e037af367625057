<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>TransferMethod\Kermit</name>
        <message>
            <source>Kermit Properties</source>
            <comment>1</comment>
            <translation>Kermit-Eigenschaften</translation>
        </message>
        <message>
            <source>Kermit Command Mode</source>
            <comment>301</comment>
            <translation>Kermit-Befehlsmodus</translation>
        </message>
        <message>
            <source>&amp;Convert international characters</source>
            <comment>1009</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>Internationale Zeichen &amp;umsetzen</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>1010</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>1012</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>&amp;Eigenschaften...</translation>
        </message>
        <message>
            <source>Convert &amp;international characters</source>
            <comment>2001</comment>
            <extracomment>group: Command window</extracomment>
            <translation>&amp;Internationale Zeichen umsetzen</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>2002</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>Kermit &amp;Properties...</source>
            <comment>2005</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Kermit-Eigensc&amp;haften...</translation>
        </message>
        <message>
            <source>&amp;Send Files using Kermit...	Alt+S</source>
            <comment>2010</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateien mit Kermit sen&amp;den...	Alt+S</translation>
        </message>
        <message>
            <source>&amp;Receive Files using Kermit...	Alt+G</source>
            <comment>2011</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateien mit Kermit &amp;empfangen...	Alt+G</translation>
        </message>
        <message>
            <source>Kermit Command Mo&amp;de...	Alt+Y</source>
            <comment>2012</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Kermit-Befehls&amp;modus...	Alt+Y</translation>
        </message>
        <message>
            <source>Error: Unknown command.</source>
            <comment>2020</comment>
            <translation>Fehler: Unbekannter Befehl.</translation>
        </message>
        <message>
            <source>Error: Invalid number of arguments.</source>
            <comment>2021</comment>
            <translation>Fehler: Ungültige Anzahl von Argumenten.</translation>
        </message>
        <message>
            <source>Error: Unable to change directory.</source>
            <comment>2022</comment>
            <translation>Fehler: Der Ordner kann nicht gewechselt werden.</translation>
        </message>
        <message>
            <source>No files found.</source>
            <comment>2023</comment>
            <translation>Keine Dateien gefunden.</translation>
        </message>
        <message>
            <source>Host error: </source>
            <comment>2024</comment>
            <translation>Hostfehler: </translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>2025</comment>
            <extracomment>group: Command window</extracomment>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>Kermit Send</source>
            <comment>2026</comment>
            <translation>Kermit senden</translation>
        </message>
        <message>
            <source>Kermit Receive</source>
            <comment>2027</comment>
            <translation>Kermit empfangen</translation>
        </message>
        <message>
            <source>Kermit Send</source>
            <comment>2028</comment>
            <translation>Kermit senden</translation>
        </message>
        <message>
            <source>Kermit Receive</source>
            <comment>2029</comment>
            <translation>Kermit empfangen</translation>
        </message>
        <message>
            <source>&amp;Overwrite existing files without prompting</source>
            <comment>2034</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Vorhandene Dateien ohne Rückfrage &amp;überschreiben</translation>
        </message>
        <message>
            <source>&amp;Packet size:</source>
            <comment>2035</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Paketgröße:</translation>
        </message>
        <message>
            <source>C&amp;hecksum type:</source>
            <comment>2036</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Prüfsu&amp;mmentyp:</translation>
        </message>
        <message>
            <source>&amp;Consecutive retries:</source>
            <comment>2037</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Auf&amp;einanderfolgende Wiederholungen:</translation>
        </message>
        <message>
            <source>Maximum number of &amp;retries:</source>
            <comment>2038</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Maximale Anzahl &amp;Wiederholungen:</translation>
        </message>
        <message>
            <source>1-byte</source>
            <comment>2100</comment>
            <translation>1 Byte</translation>
        </message>
        <message>
            <source>2-byte</source>
            <comment>2101</comment>
            <translation>2 Byte</translation>
        </message>
        <message>
            <source>3-byte CRC</source>
            <comment>2102</comment>
            <translation>3 Byte CRC</translation>
        </message>
        <message>
            <source> (short)</source>
            <comment>2103</comment>
            <translation> (kurz)</translation>
        </message>
        <message>
            <source> bytes</source>
            <comment>2104</comment>
            <translation> Bytes</translation>
        </message>
        <message>
            <source>%d file sent.</source>
            <comment>2108</comment>
            <translation>%d Datei gesendet.</translation>
        </message>
        <message>
            <source>%d file received.</source>
            <comment>2109</comment>
            <translation>%d Datei empfangen.</translation>
        </message>
        <message>
            <source>%d files sent.</source>
            <comment>2110</comment>
            <translation>%d Dateien gesendet.</translation>
        </message>
        <message>
            <source>%d files received.</source>
            <comment>2111</comment>
            <translation>%d Dateien empfangen.</translation>
        </message>
        <message>
            <source>&amp;Abort</source>
            <comment>2114</comment>
            <translation>A&amp;bbrechen</translation>
        </message>
        <message>
            <source>File transfer aborted.</source>
            <comment>2115</comment>
            <translation>Die Dateiübertragung wurde abgebrochen.</translation>
        </message>
        <message>
            <source>File transfer protocol error.</source>
            <comment>2116</comment>
            <translation>Protokollfehler bei der Dateiübertragung.</translation>
        </message>
        <message>
            <source>File write error.</source>
            <comment>2117</comment>
            <translation>Fehler beim Schreiben der Datei.</translation>
        </message>
        <message>
            <source>File transfer error.</source>
            <comment>2119</comment>
            <translation>Fehler bei der Dateiübertragung.</translation>
        </message>
        <message>
            <source>Kermit commands supported:</source>
            <comment>2202</comment>
            <translation>Unterstützte Kermit-Befehle:</translation>
        </message>
        <message>
            <source>Bad argument.</source>
            <comment>2203</comment>
            <translation>Ungültiges Argument.</translation>
        </message>
        <message>
            <source>Need arguments.</source>
            <comment>2204</comment>
            <translation>Argumente erforderlich.</translation>
        </message>
        <message>
            <source>Transfer started...</source>
            <comment>2205</comment>
            <translation>Übertragung gestartet...</translation>
        </message>
        <message>
            <source>File transfer in progress.</source>
            <comment>2206</comment>
            <translation>Eine Dateiübertragung läuft.</translation>
        </message>
        <message>
            <source>No file transfer in progress.</source>
            <comment>2207</comment>
            <translation>Keine Dateiübertragung aktiv.</translation>
        </message>
        <message>
            <source>Aborting file transfer...</source>
            <comment>2208</comment>
            <translation>Dateiübertragung wird abgebrochen...</translation>
        </message>
        <message>
            <source>Exiting server mode...</source>
            <comment>2209</comment>
            <translation>Servermodus wird beendet...</translation>
        </message>
        <message>
            <source>Characters will be converted from %s characters to host characters.</source>
            <comment>12201</comment>
            <translation>Die Zeichen werden vom Zeichensatz %s in Hostzeichen umgesetzt.</translation>
        </message>
        <message>
            <source>Characters will not be converted.</source>
            <comment>12202</comment>
            <translation>Die Zeichen werden nicht umgesetzt.</translation>
        </message>
        <message>
            <source>%s %d of %d</source>
            <comment>30000</comment>
            <translation>%s %d von %d</translation>
        </message>
        <message>
            <source>%d of %d characters %s</source>
            <comment>30001</comment>
            <translation>%d von %d Zeichen %s</translation>
        </message>
        <message>
            <source>%d total retries, %d consecutive</source>
            <comment>30002</comment>
            <translation>%d Wiederholungen insgesamt, %d aufeinanderfolgend</translation>
        </message>
        <message>
            <source>Approximately %d minute(s) remaining</source>
            <comment>30003</comment>
            <translation>Noch etwa %d Minute(n)</translation>
        </message>
        <message>
            <source>Approximately %d second(s) remaining</source>
            <comment>30004</comment>
            <translation>Noch etwa %d Sekunde(n)</translation>
        </message>
        <message>
            <source>Current throughput is %d characters/second</source>
            <comment>30005</comment>
            <translation>Aktueller Durchsatz: %d Zeichen/Sekunde</translation>
        </message>
        <message>
            <source>%d characters received</source>
            <comment>30006</comment>
            <translation>%d Zeichen empfangen</translation>
        </message>
        <message>
            <source>Aborting...</source>
            <comment>30007</comment>
            <translation>Abbruch...</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <comment>59144</comment>
            <translation>Warten...</translation>
        </message>
        <message>
            <source>Sending...</source>
            <comment>59145</comment>
            <translation>Senden...</translation>
        </message>
        <message>
            <source>Receiving...</source>
            <comment>59146</comment>
            <translation>Empfangen...</translation>
        </message>
        <message>
            <source>Send</source>
            <comment>59148</comment>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Receive</source>
            <comment>59149</comment>
            <translation>Empfangen</translation>
        </message>
        <message>
            <source>All Files|*.*|Text Files|*.txt||</source>
            <comment>59150</comment>
            <translation>Alle Dateien|*.*|Textdateien|*.txt||</translation>
        </message>
        <message>
            <source>Choose the file or folder that receives the host's file.</source>
            <comment>59153</comment>
            <translation>Wählen Sie die Datei oder den Ordner, der die Datei des Hosts aufnimmt.</translation>
        </message>
        <message>
            <source>Choose the files to send to the host.</source>
            <comment>59154</comment>
            <translation>Wählen Sie die Dateien, die an den Host gesendet werden.</translation>
        </message>
        <message>
            <source>Current File -  </source>
            <comment>59157</comment>
            <translation>Aktuelle Datei -  </translation>
        </message>
        <message>
            <source>sent</source>
            <comment>59158</comment>
            <translation>gesendet</translation>
        </message>
        <message>
            <source>received</source>
            <comment>59160</comment>
            <translation>empfangen</translation>
        </message>
        <message>
            <source>Sending file</source>
            <comment>59170</comment>
            <translation>Datei wird gesendet</translation>
        </message>
        <message>
            <source>Receiving file</source>
            <comment>59171</comment>
            <translation>Datei wird empfangen</translation>
        </message>
        <message>
            <source>-Use host file name-</source>
            <comment>59181</comment>
            <translation>-Hostdateinamen verwenden-</translation>
        </message>
        <message>
            <source>This file already exists.
Replace existing file?</source>
            <comment>59182</comment>
            <translation>Diese Datei ist bereits vorhanden.
Vorhandene Datei ersetzen?</translation>
        </message>
        <message>
            <source>File Transfer</source>
            <comment>59183</comment>
            <translation>Dateiübertragung</translation>
        </message>
        <message>
            <source>Must provide local filename.</source>
            <comment>59184</comment>
            <translation>Ein lokaler Dateiname muss angegeben werden.</translation>
        </message>
    </context>
</TS>
