<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>TransferMethod\IND$FILE</name>
        <message>
            <source>IND$FILE Transfer Status</source>
            <comment>115</comment>
            <translation>IND$FILE-Übertragungsstatus</translation>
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
            <extracomment>group: File dialog</extracomment>
            <translation>Ä&amp;ndern...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>1012</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Eigenschaften...</translation>
        </message>
        <message>
            <source>IND$FILE &amp;Properties...</source>
            <comment>2005</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>IND$FILE-Eigensc&amp;haften...</translation>
        </message>
        <message>
            <source>&amp;Send Files using IND$FILE...	Alt+S</source>
            <comment>2010</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateien mit IND$FILE sen&amp;den...	Alt+S</translation>
        </message>
        <message>
            <source>&amp;Receive Files using IND$FILE...	Alt+G</source>
            <comment>2011</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Dateien mit IND$FILE &amp;empfangen...	Alt+G</translation>
        </message>
        <message>
            <source>IND$FILE Send</source>
            <comment>2012</comment>
            <translation>IND$FILE senden</translation>
        </message>
        <message>
            <source>IND$FILE Receive</source>
            <comment>2013</comment>
            <translation>IND$FILE empfangen</translation>
        </message>
        <message>
            <source>MVS/TSO</source>
            <comment>2014</comment>
            <translation>MVS/TSO</translation>
        </message>
        <message>
            <source>MVS/CICS</source>
            <comment>2015</comment>
            <translation>MVS/CICS</translation>
        </message>
        <message>
            <source>VM/CMS</source>
            <comment>2016</comment>
            <translation>VM/CMS</translation>
        </message>
        <message>
            <source>ASCII</source>
            <comment>2017</comment>
            <translation>ASCII</translation>
        </message>
        <message>
            <source>Binary</source>
            <comment>2018</comment>
            <translation>Binär</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>2019</comment>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Fixed</source>
            <comment>2020</comment>
            <translation>Fest</translation>
        </message>
        <message>
            <source>Variable</source>
            <comment>2021</comment>
            <translation>Variabel</translation>
        </message>
        <message>
            <source>Undefined</source>
            <comment>2022</comment>
            <translation>Undefiniert</translation>
        </message>
        <message>
            <source>None</source>
            <comment>2023</comment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Cylinders</source>
            <comment>2024</comment>
            <translation>Zylinder</translation>
        </message>
        <message>
            <source>Tracks</source>
            <comment>2025</comment>
            <translation>Spuren</translation>
        </message>
        <message>
            <source>Blocks</source>
            <comment>2026</comment>
            <translation>Blöcke</translation>
        </message>
        <message>
            <source>ANSI</source>
            <comment>2027</comment>
            <translation>ANSI</translation>
        </message>
        <message>
            <source>Receive options</source>
            <comment>2028</comment>
            <translation>Empfangsoptionen</translation>
        </message>
        <message>
            <source>Send options</source>
            <comment>2029</comment>
            <translation>Sendeoptionen</translation>
        </message>
        <message>
            <source>Too many retries, file transfer stopped.</source>
            <comment>2030</comment>
            <translation>Zu viele Wiederholungen, die Dateiübertragung wurde beendet.</translation>
        </message>
        <message>
            <source>IND$FILE Transfer Error</source>
            <comment>2031</comment>
            <translation>IND$FILE-Übertragungsfehler</translation>
        </message>
        <message>
            <source>-Use local file name-</source>
            <comment>2032</comment>
            <translation>-Lokalen Dateinamen verwenden-</translation>
        </message>
        <message>
            <source>Make sure the session is at the host command prompt, then choose the files to send and the host file name.</source>
            <comment>2033</comment>
            <translation>Vergewissern Sie sich, dass die Sitzung an der Befehlseingabe des Hosts steht, und wählen Sie dann die zu sendenden Dateien und den Hostdateinamen.</translation>
        </message>
        <message>
            <source>Make sure the session is at the host command prompt, then give the host file and where it goes.</source>
            <comment>2034</comment>
            <translation>Vergewissern Sie sich, dass die Sitzung an der Befehlseingabe des Hosts steht, und geben Sie dann die Hostdatei und ihr Ziel an.</translation>
        </message>
        <message>
            <source>Must provide a host filename.</source>
            <comment>2035</comment>
            <translation>Ein Hostdateiname muss angegeben werden.</translation>
        </message>
        <message>
            <source>The file name is too long:
%s</source>
            <comment>2036</comment>
            <translation>Der Dateiname ist zu lang:
%s</translation>
        </message>
        <message>
            <source>The host file name made from this file name cannot be used in a host command:
%s
Give the host file name yourself.</source>
            <comment>2037</comment>
            <translation>Der aus diesem Dateinamen gebildete Hostdateiname kann nicht in einem Hostbefehl verwendet werden:
%s
Geben Sie den Hostdateinamen selbst an.</translation>
        </message>
        <message>
            <source>IND$FILE Properties</source>
            <comment>2040</comment>
            <translation>IND$FILE-Eigenschaften</translation>
        </message>
        <message>
            <source>TSO Properties</source>
            <comment>2041</comment>
            <translation>TSO-Eigenschaften</translation>
        </message>
        <message>
            <source>&amp;Host environment:</source>
            <comment>2042</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Hostumgebung:</translation>
        </message>
        <message>
            <source>&amp;Record format:</source>
            <comment>2043</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Satzformat:</translation>
        </message>
        <message>
            <source>&amp;Logical record length:</source>
            <comment>2044</comment>
            <extracomment>group: Properties dialog; TSO dialog</extracomment>
            <translation>&amp;Logische Satzlänge:</translation>
        </message>
        <message>
            <source>&amp;File format:</source>
            <comment>2045</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Dateiformat:</translation>
        </message>
        <message>
            <source>&amp;Enable CR/LF handling</source>
            <comment>2046</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>CR/LF-&amp;Behandlung aktivieren</translation>
        </message>
        <message>
            <source>&amp;Overwrite existing files without prompting</source>
            <comment>2047</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Vorhandene Dateien ohne Rückfrage &amp;überschreiben</translation>
        </message>
        <message>
            <source>Pac&amp;ket size:</source>
            <comment>2048</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Pa&amp;ketgröße:</translation>
        </message>
        <message>
            <source>Start-&amp;up time-out:</source>
            <comment>2049</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Zeitlimit beim St&amp;art:</translation>
        </message>
        <message>
            <source>Res&amp;ponse time-out:</source>
            <comment>2050</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Zeitlimit für A&amp;ntwort:</translation>
        </message>
        <message>
            <source>&amp;Consecutive retries:</source>
            <comment>2051</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Auf&amp;einanderfolgende Wiederholungen:</translation>
        </message>
        <message>
            <source>&amp;Maximum number of retries:</source>
            <comment>2052</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Maximale Anzahl Wiederholungen:</translation>
        </message>
        <message>
            <source>Additional &amp;IND$FILE commands:</source>
            <comment>2053</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Zusätzliche &amp;IND$FILE-Befehle:</translation>
        </message>
        <message>
            <source>Sho&amp;w host command on transfer dialog</source>
            <comment>2054</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Hostbefehl im Übertragungsdialog an&amp;zeigen</translation>
        </message>
        <message>
            <source>&amp;TSO Properties...</source>
            <comment>2055</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;TSO-Eigenschaften...</translation>
        </message>
        <message>
            <source>&amp;Block size:</source>
            <comment>2056</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>&amp;Blockgröße:</translation>
        </message>
        <message>
            <source>&amp;Allocation units:</source>
            <comment>2057</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>&amp;Zuordnungseinheiten:</translation>
        </message>
        <message>
            <source>&amp;Primary quantity:</source>
            <comment>2058</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>&amp;Primärmenge:</translation>
        </message>
        <message>
            <source>&amp;Secondary quantity:</source>
            <comment>2059</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>&amp;Sekundärmenge:</translation>
        </message>
        <message>
            <source>A&amp;verage block size:</source>
            <comment>2060</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>&amp;Durchschnittliche Blockgröße:</translation>
        </message>
        <message>
            <source>Host file</source>
            <comment>2061</comment>
            <translation>Hostdatei</translation>
        </message>
        <message>
            <source>&amp;Host file name:</source>
            <comment>2062</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Hostdateiname:</translation>
        </message>
        <message>
            <source>Pa&amp;ssword:</source>
            <comment>2063</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Kennwort:</translation>
        </message>
        <message>
            <source>Host command:</source>
            <comment>2064</comment>
            <translation>Hostbefehl:</translation>
        </message>
        <message>
            <source>K bytes</source>
            <comment>2065</comment>
            <translation>KB</translation>
        </message>
        <message>
            <source>seconds</source>
            <comment>2066</comment>
            <translation>Sekunden</translation>
        </message>
        <message>
            <source>bytes</source>
            <comment>2067</comment>
            <translation>Bytes</translation>
        </message>
        <message>
            <source>Enter a number from %d to %d.</source>
            <comment>2068</comment>
            <translation>Geben Sie eine Zahl von %d bis %d ein.</translation>
        </message>
        <message>
            <source>&amp;Abort</source>
            <comment>2114</comment>
            <translation>A&amp;bbrechen</translation>
        </message>
        <message>
            <source>orlisk.hlp</source>
            <comment>5119</comment>
            <translation>orlisk.hlp</translation>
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
