<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>Personality\FTP</name>
        <message>
            <source>Transfer File</source>
            <comment>510</comment>
            <translation>Datei übertragen</translation>
        </message>
        <message>
            <source>from</source>
            <comment>511</comment>
            <translation>vom</translation>
        </message>
        <message>
            <source>to</source>
            <comment>512</comment>
            <translation>zum</translation>
        </message>
        <message>
            <source>Error copying "%s" %s host</source>
            <comment>513</comment>
            <translation>Fehler beim Kopieren von "%s" %s Host</translation>
        </message>
        <message>
            <source>Transfer error</source>
            <comment>514</comment>
            <translation>Übertragungsfehler</translation>
        </message>
        <message>
            <source>File %d of %d (%s) : </source>
            <comment>515</comment>
            <translation>Datei %d von %d (%s) : </translation>
        </message>
        <message>
            <source>received</source>
            <comment>516</comment>
            <translation>empfangen</translation>
        </message>
        <message>
            <source>sent</source>
            <comment>517</comment>
            <translation>gesendet</translation>
        </message>
        <message>
            <source>%lld of %lld bytes %s</source>
            <comment>518</comment>
            <translation>%lld von %lld Bytes %s</translation>
        </message>
        <message>
            <source>%lld bytes %s</source>
            <comment>519</comment>
            <translation>%lld Bytes %s</translation>
        </message>
        <message>
            <source>%lld bytes received...</source>
            <comment>520</comment>
            <translation>%lld Bytes empfangen...</translation>
        </message>
        <message>
            <source>Rename %s File</source>
            <comment>521</comment>
            <translation>Datei umbenennen (%s)</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <comment>522</comment>
            <translation>Ordner wechseln</translation>
        </message>
        <message>
            <source>Create Folder</source>
            <comment>523</comment>
            <translation>Ordner erstellen</translation>
        </message>
        <message>
            <source>Disconnect current connection?</source>
            <comment>524</comment>
            <translation>Aktuelle Verbindung trennen?</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <comment>525</comment>
            <translation>Verbindung wird getrennt</translation>
        </message>
        <message>
            <source>Remote not responding; ABORT in %d seconds</source>
            <comment>526</comment>
            <translation>Gegenstelle antwortet nicht; ABBRUCH in %d Sekunden</translation>
        </message>
        <message>
            <source>%d host files selected</source>
            <comment>527</comment>
            <translation>%d Hostdateien ausgewählt</translation>
        </message>
        <message>
            <source>%d local files selected</source>
            <comment>528</comment>
            <translation>%d lokale Dateien ausgewählt</translation>
        </message>
        <message>
            <source> (%lld bytes)</source>
            <comment>529</comment>
            <translation> (%lld Bytes)</translation>
        </message>
        <message>
            <source>No Host Name specified</source>
            <comment>539</comment>
            <translation>Kein Hostname angegeben</translation>
        </message>
        <message>
            <source>No User Name specified</source>
            <comment>540</comment>
            <translation>Kein Benutzername angegeben</translation>
        </message>
        <message>
            <source>Remove entry "%s"?</source>
            <comment>542</comment>
            <translation>Eintrag "%s" entfernen?</translation>
        </message>
        <message>
            <source>Remove entry</source>
            <comment>543</comment>
            <translation>Eintrag entfernen</translation>
        </message>
        <message>
            <source>Host properties for </source>
            <comment>544</comment>
            <translation>Hosteigenschaften für </translation>
        </message>
        <message>
            <source>Error changing to local dir:
</source>
            <comment>545</comment>
            <translation>Fehler beim Wechseln in den lokalen Ordner:
</translation>
        </message>
        <message>
            <source>Change Directory Error</source>
            <comment>546</comment>
            <translation>Fehler beim Ordnerwechsel</translation>
        </message>
        <message>
            <source>Folder does not exist</source>
            <comment>547</comment>
            <translation>Der Ordner ist nicht vorhanden</translation>
        </message>
        <message>
            <source>Unable to change drive</source>
            <comment>548</comment>
            <translation>Das Laufwerk kann nicht gewechselt werden</translation>
        </message>
        <message>
            <source>Drive error</source>
            <comment>550</comment>
            <translation>Laufwerksfehler</translation>
        </message>
        <message>
            <source>Operation in progress.  Please wait.</source>
            <comment>551</comment>
            <translation>Ein Vorgang läuft.  Bitte warten.</translation>
        </message>
        <message>
            <source>FTP Busy</source>
            <comment>552</comment>
            <translation>FTP beschäftigt</translation>
        </message>
        <message>
            <source>Reading: %d files, %d directories ...</source>
            <comment>553</comment>
            <translation>Lesen: %d Dateien, %d Ordner ...</translation>
        </message>
        <message>
            <source>  [retry count = %d]</source>
            <comment>554</comment>
            <translation>  [Wiederholungen = %d]</translation>
        </message>
        <message>
            <source>Connection closed by host.</source>
            <comment>555</comment>
            <translation>Die Verbindung wurde vom Host geschlossen.</translation>
        </message>
        <message>
            <source>Host Disconnect</source>
            <comment>556</comment>
            <translation>Vom Host getrennt</translation>
        </message>
        <message>
            <source>Host Error</source>
            <comment>557</comment>
            <translation>Hostfehler</translation>
        </message>
        <message>
            <source>Socket Error</source>
            <comment>558</comment>
            <translation>Socket-Fehler</translation>
        </message>
        <message>
            <source>Copy File Error</source>
            <comment>559</comment>
            <translation>Fehler beim Kopieren der Datei</translation>
        </message>
        <message>
            <source>File error %d</source>
            <comment>560</comment>
            <translation>Dateifehler %d</translation>
        </message>
        <message>
            <source>File not found</source>
            <comment>561</comment>
            <translation>Datei nicht gefunden</translation>
        </message>
        <message>
            <source>Path not found</source>
            <comment>562</comment>
            <translation>Pfad nicht gefunden</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <comment>563</comment>
            <translation>Zu viele geöffnete Dateien</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>564</comment>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>File already exists</source>
            <comment>565</comment>
            <translation>Die Datei ist bereits vorhanden</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <comment>566</comment>
            <translation>Ungültige Datei</translation>
        </message>
        <message>
            <source>Corrupt file</source>
            <comment>567</comment>
            <translation>Beschädigte Datei</translation>
        </message>
        <message>
            <source>Connected to %s</source>
            <comment>570</comment>
            <translation>Verbunden mit %s</translation>
        </message>
        <message>
            <source>No connection</source>
            <comment>571</comment>
            <translation>Keine Verbindung</translation>
        </message>
        <message>
            <source>Resolving host address: </source>
            <comment>572</comment>
            <translation>Hostadresse wird aufgelöst: </translation>
        </message>
        <message>
            <source>Attempting connection to </source>
            <comment>573</comment>
            <translation>Verbindungsversuch mit </translation>
        </message>
        <message>
            <source>Aborting operation</source>
            <comment>574</comment>
            <translation>Vorgang wird abgebrochen</translation>
        </message>
        <message>
            <source>Aborting connection attempt</source>
            <comment>575</comment>
            <translation>Verbindungsversuch wird abgebrochen</translation>
        </message>
        <message>
            <source>Connected: waiting for reply</source>
            <comment>576</comment>
            <translation>Verbunden: Warten auf Antwort</translation>
        </message>
        <message>
            <source>Sent user name: waiting for reply</source>
            <comment>577</comment>
            <translation>Benutzername gesendet: Warten auf Antwort</translation>
        </message>
        <message>
            <source>Sent password: waiting for reply</source>
            <comment>578</comment>
            <translation>Kennwort gesendet: Warten auf Antwort</translation>
        </message>
        <message>
            <source>Sent account: waiting for reply</source>
            <comment>579</comment>
            <translation>Konto gesendet: Warten auf Antwort</translation>
        </message>
        <message>
            <source>Determining host type</source>
            <comment>580</comment>
            <translation>Hosttyp wird ermittelt</translation>
        </message>
        <message>
            <source>Changing host dir</source>
            <comment>581</comment>
            <translation>Hostordner wird gewechselt</translation>
        </message>
        <message>
            <source>Making host dir</source>
            <comment>582</comment>
            <translation>Hostordner wird erstellt</translation>
        </message>
        <message>
            <source>Removing host dir</source>
            <comment>583</comment>
            <translation>Hostordner wird entfernt</translation>
        </message>
        <message>
            <source>Getting current host dir</source>
            <comment>584</comment>
            <translation>Aktueller Hostordner wird abgefragt</translation>
        </message>
        <message>
            <source>Deleting file</source>
            <comment>585</comment>
            <translation>Datei wird gelöscht</translation>
        </message>
        <message>
            <source>Renaming file</source>
            <comment>586</comment>
            <translation>Datei wird umbenannt</translation>
        </message>
        <message>
            <source>Renaming file</source>
            <comment>587</comment>
            <translation>Datei wird umbenannt</translation>
        </message>
        <message>
            <source>Setting transfer mode</source>
            <comment>588</comment>
            <translation>Übertragungsmodus wird eingestellt</translation>
        </message>
        <message>
            <source>Opening data channel</source>
            <comment>590</comment>
            <translation>Datenkanal wird geöffnet</translation>
        </message>
        <message>
            <source>Sending FTP command</source>
            <comment>591</comment>
            <translation>FTP-Befehl wird gesendet</translation>
        </message>
        <message>
            <source>Getting host directory list</source>
            <comment>592</comment>
            <translation>Ordnerliste des Hosts wird abgerufen</translation>
        </message>
        <message>
            <source>Receiving file from host</source>
            <comment>593</comment>
            <translation>Datei wird vom Host empfangen</translation>
        </message>
        <message>
            <source>Sending file to host</source>
            <comment>594</comment>
            <translation>Datei wird zum Host gesendet</translation>
        </message>
        <message>
            <source>The host rejected your logon request.
The text reply received from the host is shown in the window.</source>
            <comment>601</comment>
            <translation>Der Host hat Ihre Anmeldung abgelehnt.
Die Antwort des Hosts wird im Fenster angezeigt.</translation>
        </message>
        <message>
            <source>File %s exists.  Overwrite?</source>
            <comment>610</comment>
            <translation>Die Datei %s ist vorhanden.  Überschreiben?</translation>
        </message>
        <message>
            <source>Overwrite file</source>
            <comment>611</comment>
            <translation>Datei überschreiben</translation>
        </message>
        <message>
            <source>Cannot change directories while a transfer is in progress.</source>
            <comment>612</comment>
            <translation>Während einer Übertragung kann der Ordner nicht gewechselt werden.</translation>
        </message>
        <message>
            <source>Change Directory error</source>
            <comment>613</comment>
            <translation>Fehler beim Ordnerwechsel</translation>
        </message>
        <message>
            <source>Unable to create the new folder.</source>
            <comment>614</comment>
            <translation>Der neue Ordner kann nicht erstellt werden.</translation>
        </message>
        <message>
            <source>Make Directory error</source>
            <comment>615</comment>
            <translation>Fehler beim Erstellen des Ordners</translation>
        </message>
        <message>
            <source>The settings in %s have changed.&#13;
&#13;
Do you want to save the changes?</source>
            <comment>616</comment>
            <translation>Die Einstellungen in %s wurden geändert.&#13;
&#13;
Möchten Sie die Änderungen speichern?</translation>
        </message>
        <message>
            <source>Disk full</source>
            <comment>617</comment>
            <translation>Datenträger voll</translation>
        </message>
        <message>
            <source>FTP file transfer session</source>
            <comment>947</comment>
            <translation>FTP-Dateiübertragungssitzung</translation>
        </message>
        <message>
            <source>&amp;Current name:</source>
            <comment>1403</comment>
            <extracomment>group: Rename dialog</extracomment>
            <translation>&amp;Aktueller Name:</translation>
        </message>
        <message>
            <source>&amp;Local</source>
            <comment>1404</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Lokal</translation>
        </message>
        <message>
            <source>&amp;Translate international characters</source>
            <comment>1405</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Internationale Zeichen &amp;umsetzen</translation>
        </message>
        <message>
            <source>&amp;Password:</source>
            <comment>4003</comment>
            <translation>&amp;Kennwort:</translation>
        </message>
        <message>
            <source>&amp;New name:</source>
            <comment>4107</comment>
            <extracomment>group: Rename dialog</extracomment>
            <translation>&amp;Neuer Name:</translation>
        </message>
        <message>
            <source>&amp;Host</source>
            <comment>4108</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Host</translation>
        </message>
        <message>
            <source>&amp;Refresh host file list automatically</source>
            <comment>4109</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Hostdateiliste automatisch &amp;aktualisieren</translation>
        </message>
        <message>
            <source>&amp;Folder:</source>
            <comment>4111</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Ordner:</translation>
        </message>
        <message>
            <source>Abort &amp;immediately</source>
            <comment>4115</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Sofort abbrechen</translation>
        </message>
        <message>
            <source>&amp;Delay</source>
            <comment>4116</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Warten</translation>
        </message>
        <message>
            <source>seconds before aborting</source>
            <comment>4117</comment>
            <translation>Sekunden vor dem Abbruch</translation>
        </message>
        <message>
            <source>Rename File</source>
            <comment>4138</comment>
            <translation>Datei umbenennen</translation>
        </message>
        <message>
            <source>Enter Password</source>
            <comment>4159</comment>
            <translation>Kennwort eingeben</translation>
        </message>
        <message>
            <source>Re&amp;naming files</source>
            <comment>4171</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Dateien &amp;umbenennen</translation>
        </message>
        <message>
            <source>Dis&amp;play timeout dialog</source>
            <comment>4210</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Dialogfeld bei &amp;Zeitüberschreitung anzeigen</translation>
        </message>
        <message>
            <source>&amp;Deleting files</source>
            <comment>4211</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Dateien &amp;löschen</translation>
        </message>
        <message>
            <source>Automatically retry &amp;failed logon</source>
            <comment>4212</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Fehlgeschlagene Anmeldung automatisch wiederholen</translation>
        </message>
        <message>
            <source>Re&amp;moving folders</source>
            <comment>4214</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Ordner ent&amp;fernen</translation>
        </message>
        <message>
            <source>&amp;Host type:</source>
            <comment>4215</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Hosttyp:</translation>
        </message>
        <message>
            <source>&amp;Transferring files</source>
            <comment>4216</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Dateien ü&amp;bertragen</translation>
        </message>
        <message>
            <source>Determine &amp;automatically</source>
            <comment>4217</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Automatisch &amp;ermitteln</translation>
        </message>
        <message>
            <source>&amp;Replacing existing files</source>
            <comment>4218</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Vorhandene Dateien &amp;ersetzen</translation>
        </message>
        <message>
            <source>Host Properties</source>
            <comment>4312</comment>
            <translation>Hosteigenschaften</translation>
        </message>
        <message>
            <source>Waiting for Host</source>
            <comment>4313</comment>
            <translation>Warten auf den Host</translation>
        </message>
        <message>
            <source>The FTP host has not finished responding to your request.

 You can abort the current command or keep waiting for awhile.</source>
            <comment>4314</comment>
            <translation>Der FTP-Host hat die Antwort auf Ihre Anforderung noch nicht abgeschlossen.

 Sie können den aktuellen Befehl abbrechen oder noch eine Weile warten.</translation>
        </message>
        <message>
            <source>Time until automatic abort:</source>
            <comment>4315</comment>
            <translation>Zeit bis zum automatischen Abbruch:</translation>
        </message>
        <message>
            <source>seconds</source>
            <comment>4316</comment>
            <translation>Sekunden</translation>
        </message>
        <message>
            <source>&amp;Abort Now</source>
            <comment>4317</comment>
            <extracomment>group: Waiting dialog</extracomment>
            <translation>&amp;Jetzt abbrechen</translation>
        </message>
        <message>
            <source>&amp;Don't Abort</source>
            <comment>4318</comment>
            <extracomment>group: Waiting dialog</extracomment>
            <translation>&amp;Nicht abbrechen</translation>
        </message>
        <message>
            <source>Confirmation</source>
            <comment>4319</comment>
            <translation>Bestätigung</translation>
        </message>
        <message>
            <source>FTP Logon</source>
            <comment>4811</comment>
            <translation>FTP-Anmeldung</translation>
        </message>
        <message>
            <source>Host</source>
            <comment>5100</comment>
            <translation>Host</translation>
        </message>
        <message>
            <source>Local</source>
            <comment>5101</comment>
            <translation>Lokal</translation>
        </message>
        <message>
            <source>Remove %s folder "%s"?</source>
            <comment>5102</comment>
            <translation>%s: Ordner "%s" entfernen?</translation>
        </message>
        <message>
            <source>Remove %s Folder</source>
            <comment>5103</comment>
            <translation>Ordner entfernen (%s)</translation>
        </message>
        <message>
            <source>Delete %s file "%s"?</source>
            <comment>5104</comment>
            <translation>%s: Datei "%s" löschen?</translation>
        </message>
        <message>
            <source>Delete %s file</source>
            <comment>5105</comment>
            <translation>Datei löschen (%s)</translation>
        </message>
        <message>
            <source>Error deleting "%s"</source>
            <comment>5106</comment>
            <translation>Fehler beim Löschen von "%s"</translation>
        </message>
        <message>
            <source>Delete error</source>
            <comment>5107</comment>
            <translation>Fehler beim Löschen</translation>
        </message>
        <message>
            <source>Transfer file "%s" %s host?</source>
            <comment>5108</comment>
            <translation>Datei "%s" %s Host übertragen?</translation>
        </message>
        <message>
            <source>ftpenu</source>
            <comment>5119</comment>
            <translation>ftpenu</translation>
        </message>
        <message>
            <source>Change the Properties of the Current Host
Host Properties</source>
            <comment>22302</comment>
            <translation>Ändert die Eigenschaften des aktuellen Hosts
Hosteigenschaften</translation>
        </message>
        <message>
            <source>Remove the Selected Folder
Remove Folder</source>
            <comment>22304</comment>
            <translation>Entfernt den ausgewählten Ordner
Ordner entfernen</translation>
        </message>
        <message>
            <source>Transfer Selected File(s)
Transfer File(s)</source>
            <comment>22306</comment>
            <translation>Überträgt die ausgewählten Dateien
Dateien übertragen</translation>
        </message>
        <message>
            <source>Log On to Another FTP Host
Connect to Another Host</source>
            <comment>22315</comment>
            <translation>Meldet sich bei einem anderen FTP-Host an
Verbindung mit anderem Host</translation>
        </message>
        <message>
            <source>Delete the Selected File(s)
Delete File(s)</source>
            <comment>22317</comment>
            <translation>Löscht die ausgewählten Dateien
Dateien löschen</translation>
        </message>
        <message>
            <source>Create a New Folder
Create Folder</source>
            <comment>22318</comment>
            <translation>Erstellt einen neuen Ordner
Ordner erstellen</translation>
        </message>
        <message>
            <source>Rename the Selected File
Rename File</source>
            <comment>22319</comment>
            <translation>Benennt die ausgewählte Datei um
Datei umbenennen</translation>
        </message>
        <message>
            <source>Choose the Questions to Ask
Confirmation</source>
            <comment>22325</comment>
            <translation>Legt fest, welche Rückfragen gestellt werden
Bestätigung</translation>
        </message>
        <message>
            <source>Loc&amp;al files:</source>
            <comment>22326</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Lokale Dat&amp;eien:</translation>
        </message>
        <message>
            <source>Ho&amp;st files:</source>
            <comment>22327</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Hostdate&amp;ien:</translation>
        </message>
        <message>
            <source>Refresh the Local and Host File Lists
Refresh</source>
            <comment>22328</comment>
            <translation>Aktualisiert die lokalen Dateilisten und die des Hosts
Aktualisieren</translation>
        </message>
        <message>
            <source>&amp;Local folder:</source>
            <comment>22329</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>&amp;Lokaler Ordner:</translation>
        </message>
        <message>
            <source>H&amp;ost folder:</source>
            <comment>22330</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Hos&amp;tordner:</translation>
        </message>
        <message>
            <source>D&amp;rives:</source>
            <comment>22332</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Laufwe&amp;rke:</translation>
        </message>
        <message>
            <source>FTP&gt;</source>
            <comment>22337</comment>
            <translation>FTP&gt;</translation>
        </message>
        <message>
            <source>Transfer Files as Text
Text Mode</source>
            <comment>22342</comment>
            <translation>Überträgt Dateien als Text
Textmodus</translation>
        </message>
        <message>
            <source>Transfer Files as Binary
Binary Mode</source>
            <comment>22343</comment>
            <translation>Überträgt Dateien binär
Binärmodus</translation>
        </message>
        <message>
            <source>Show the Local and Host Files
Drag and Drop Mode</source>
            <comment>22345</comment>
            <translation>Zeigt die lokalen Dateien und die Hostdateien
Drag &amp; Drop-Modus</translation>
        </message>
        <message>
            <source>View the Selected File(s)
View File</source>
            <comment>22346</comment>
            <translation>Zeigt die ausgewählten Dateien an
Datei anzeigen</translation>
        </message>
        <message>
            <source>Change the Current Folder
Change Folder</source>
            <comment>22348</comment>
            <translation>Wechselt den aktuellen Ordner
Ordner wechseln</translation>
        </message>
        <message>
            <source>Copy the Selection to the Clipboard
Copy</source>
            <comment>22349</comment>
            <translation>Kopiert die Auswahl in die Zwischenablage
Kopieren</translation>
        </message>
        <message>
            <source>Copy the Selection to a File
Copy to File</source>
            <comment>22350</comment>
            <translation>Kopiert die Auswahl in eine Datei
In Datei kopieren</translation>
        </message>
        <message>
            <source>Select the Whole Log
Select All</source>
            <comment>22351</comment>
            <translation>Wählt das ganze Protokoll aus
Alles auswählen</translation>
        </message>
        <message>
            <source>Decide Text or Binary for Each File
Auto-Sense Mode</source>
            <comment>22441</comment>
            <translation>Entscheidet für jede Datei zwischen Text und binär
Automatische Erkennung</translation>
        </message>
        <message>
            <source>Type FTP Commands
Command Mode</source>
            <comment>22444</comment>
            <translation>FTP-Befehle eingeben
Befehlsmodus</translation>
        </message>
        <message>
            <source>Show the FTP Help
Help Topics</source>
            <comment>24714</comment>
            <translation>Zeigt die FTP-Hilfe an
Hilfethemen</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>30001</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <comment>30002</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Actions</source>
            <comment>30003</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Aktionen</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>30004</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>30005</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>30006</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>30007</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>30008</comment>
            <extracomment>group: File menu</extracomment>
            <translation>S&amp;chließen</translation>
        </message>
        <message>
            <source>&amp;Transfer</source>
            <comment>30101</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Übertragen</translation>
        </message>
        <message>
            <source>&amp;Rename...</source>
            <comment>30102</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Umbenennen...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <comment>30103</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;View...</source>
            <comment>30104</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Anzeigen...</translation>
        </message>
        <message>
            <source>C&amp;hange Folder...</source>
            <comment>30105</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Ordner &amp;wechseln...</translation>
        </message>
        <message>
            <source>&amp;Create Folder...</source>
            <comment>30106</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Ordner &amp;erstellen...</translation>
        </message>
        <message>
            <source>Re&amp;move Folder</source>
            <comment>30107</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Ordner ent&amp;fernen</translation>
        </message>
        <message>
            <source>&amp;Drag and Drop Mode</source>
            <comment>30108</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Drag &amp;&amp; Drop-Modus</translation>
        </message>
        <message>
            <source>&amp;Command Mode</source>
            <comment>30109</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Befehlsmodus</translation>
        </message>
        <message>
            <source>&amp;Text Mode</source>
            <comment>30110</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Textmodus</translation>
        </message>
        <message>
            <source>&amp;Binary Mode</source>
            <comment>30111</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>B&amp;inärmodus</translation>
        </message>
        <message>
            <source>&amp;Auto-Sense Mode</source>
            <comment>30112</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Automatische Erkennung</translation>
        </message>
        <message>
            <source>Co&amp;nfirmation...</source>
            <comment>30113</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Bestäti&amp;gung...</translation>
        </message>
        <message>
            <source>&amp;Host Properties...</source>
            <comment>30114</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Hosteigenschaften...</translation>
        </message>
        <message>
            <source>&amp;Connect to Another Host...</source>
            <comment>30115</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Verbindung mit anderem Host...</translation>
        </message>
        <message>
            <source>&amp;Refresh</source>
            <comment>30116</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>A&amp;ktualisieren</translation>
        </message>
        <message>
            <source>&amp;Abort Operation</source>
            <comment>30117</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Vorgang a&amp;bbrechen</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <comment>30118</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>Copy to &amp;File...</source>
            <comment>30119</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>In &amp;Datei kopieren...</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <comment>30120</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>&amp;Alles auswählen</translation>
        </message>
        <message>
            <source>&amp;Help Topics</source>
            <comment>30121</comment>
            <translation>&amp;Hilfethemen</translation>
        </message>
        <message>
            <source>Choose the Language of Menus, Dialogs and Messages
Language</source>
            <comment>32795</comment>
            <translation>Wählt die Sprache der Menüs, Dialoge und Meldungen
Sprache</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>30122</comment>
            <translation>&amp;Sprache...</translation>
        </message>
        <message>
            <source>&amp;Anonymous</source>
            <comment>32301</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Anonym</translation>
        </message>
        <message>
            <source>Accoun&amp;t:</source>
            <comment>32302</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Kon&amp;to:</translation>
        </message>
        <message>
            <source>&amp;Save Password and Account for this FTP Host</source>
            <comment>32304</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Kennwort und Konto für diesen FTP-Host &amp;speichern</translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <comment>32313</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>E&amp;igenschaften...</translation>
        </message>
        <message>
            <source>Pass&amp;word:</source>
            <comment>32315</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Kenn&amp;wort:</translation>
        </message>
        <message>
            <source>&amp;Profile:</source>
            <comment>32316</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Profil:</translation>
        </message>
        <message>
            <source>&amp;User name:</source>
            <comment>32317</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Benutzername:</translation>
        </message>
        <message>
            <source>&amp;Host name:</source>
            <comment>32318</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Hostname:</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <comment>32319</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Verbinden</translation>
        </message>
        <message>
            <source>&amp;Local folder:</source>
            <comment>32320</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Lokaler Ordner:</translation>
        </message>
        <message>
            <source>&amp;New Profile</source>
            <comment>32321</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Neues Profil</translation>
        </message>
        <message>
            <source>&amp;Delete Profile</source>
            <comment>32322</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Profil lös&amp;chen</translation>
        </message>
        <message>
            <source>My email address</source>
            <comment>32323</comment>
            <translation>Meine E-Mail-Adresse</translation>
        </message>
        <message>
            <source>Abort the Current FTP Operation
Abort</source>
            <comment>32358</comment>
            <translation>Bricht den aktuellen FTP-Vorgang ab
Abbrechen</translation>
        </message>
        <message>
            <source>Host &amp;folder:</source>
            <comment>32405</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Host&amp;ordner:</translation>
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
            <source>View - %s</source>
            <comment>32806</comment>
            <translation>Anzeigen - %s</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 999.</source>
            <comment>32807</comment>
            <translation>Geben Sie eine ganze Zahl zwischen 0 und 999 ein.</translation>
        </message>
        <message>
            <source>A host profile cannot hold a comma.</source>
            <comment>32808</comment>
            <translation>Ein Hostprofil darf kein Komma enthalten.</translation>
        </message>
        <message>
            <source>A field of a host profile cannot be longer than 99 characters.</source>
            <comment>32809</comment>
            <translation>Ein Feld eines Hostprofils darf nicht länger als 99 Zeichen sein.</translation>
        </message>
        <message>
            <source>FTP &amp;Drag and Drop...	Alt+D</source>
            <comment>4016</comment>
            <translation>FTP-&amp;Drag &amp;&amp; Drop...	Alt+D</translation>
        </message>
        <message>
            <source>FTP C&amp;ommand Mode..	Alt+Y</source>
            <comment>4017</comment>
            <translation>FTP-Befehls&amp;modus...	Alt+Y</translation>
        </message>
    </context>
</TS>
