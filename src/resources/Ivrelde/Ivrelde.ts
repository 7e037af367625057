<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>KbdMapEditor</name>
        <message>
            <source>Left</source>
            <comment>4040</comment>
            <translation>Links</translation>
        </message>
        <message>
            <source>Right</source>
            <comment>4042</comment>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Alt</source>
            <comment>4120</comment>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Shift</source>
            <comment>4136</comment>
            <translation>Umschalt</translation>
        </message>
        <message>
            <source>Keyboard Map Editor</source>
            <comment>4215</comment>
            <translation>Tastaturbelegungs-Editor</translation>
        </message>
        <message>
            <source>The designated keyboard map file could not be read.&#13;
Using the &lt;Default&gt; keyboard map instead.</source>
            <comment>4216</comment>
            <translation>Die angegebene Tastaturbelegungsdatei konnte nicht gelesen werden.&#13;
Stattdessen wird die &lt;Standard&gt;-Tastaturbelegung verwendet.</translation>
        </message>
        <message>
            <source>The keyboard map has been modified.&#13;
Save changes?</source>
            <comment>4217</comment>
            <translation>Die Tastaturbelegung wurde geändert.&#13;
Änderungen speichern?</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>4328</comment>
            <translation>Belegung</translation>
        </message>
        <message>
            <source>Unable to open and read requested keyboard map file.</source>
            <comment>4329</comment>
            <translation>Die angeforderte Tastaturbelegungsdatei kann nicht geöffnet und gelesen werden.</translation>
        </message>
        <message>
            <source>The requested keyboard map file is not valid.</source>
            <comment>4330</comment>
            <translation>Die angeforderte Tastaturbelegungsdatei ist ungültig.</translation>
        </message>
        <message>
            <source>A request for memory failed.</source>
            <comment>4331</comment>
            <translation>Eine Speicheranforderung ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>User request could not be carried out.</source>
            <comment>4332</comment>
            <translation>Die Anforderung konnte nicht ausgeführt werden.</translation>
        </message>
        <message>
            <source>Select PC keys to map and then assign actions to be performed.</source>
            <comment>4358</comment>
            <translation>Wählen Sie die zu belegenden PC-Tasten und weisen Sie ihnen dann Aktionen zu.</translation>
        </message>
        <message>
            <source>PC key mapped.</source>
            <comment>4359</comment>
            <translation>PC-Taste belegt.</translation>
        </message>
        <message>
            <source>PC key unmapped.</source>
            <comment>4360</comment>
            <translation>Belegung der PC-Taste aufgehoben.</translation>
        </message>
        <message>
            <source>Assigned to string.</source>
            <comment>4361</comment>
            <translation>Einer Zeichenfolge zugewiesen.</translation>
        </message>
        <message>
            <source>Assigned to terminal key.</source>
            <comment>4364</comment>
            <translation>Einer Terminaltaste zugewiesen.</translation>
        </message>
        <message>
            <source>New keyboard map established, default PC key mappings assigned.</source>
            <comment>4365</comment>
            <translation>Neue Tastaturbelegung angelegt, die Standardbelegung der PC-Tasten wurde zugewiesen.</translation>
        </message>
        <message>
            <source>The requested keyboard map was not readable, default PC key mappings assigned.</source>
            <comment>4366</comment>
            <translation>Die angeforderte Tastaturbelegung war nicht lesbar, die Standardbelegung der PC-Tasten wurde zugewiesen.</translation>
        </message>
        <message>
            <source>The keyboard map was saved.</source>
            <comment>4367</comment>
            <translation>Die Tastaturbelegung wurde gespeichert.</translation>
        </message>
        <message>
            <source>File menu.</source>
            <comment>4368</comment>
            <translation>Menü Datei.</translation>
        </message>
        <message>
            <source>Option menu.</source>
            <comment>4369</comment>
            <translation>Menü Optionen.</translation>
        </message>
        <message>
            <source>Help menu.</source>
            <comment>4370</comment>
            <translation>Menü Hilfe.</translation>
        </message>
        <message>
            <source>Start a new keyboard map.</source>
            <comment>4371</comment>
            <translation>Beginnt eine neue Tastaturbelegung.</translation>
        </message>
        <message>
            <source>Open an existing keyboard map or the default map.</source>
            <comment>4372</comment>
            <translation>Öffnet eine vorhandene Tastaturbelegung oder die Standardbelegung.</translation>
        </message>
        <message>
            <source>Quit keyboard map editor and return to Velkor.</source>
            <comment>4373</comment>
            <translation>Beendet den Tastaturbelegungs-Editor und kehrt zu Velkor zurück.</translation>
        </message>
        <message>
            <source>Save keyboard map to original file name.</source>
            <comment>4374</comment>
            <translation>Speichert die Tastaturbelegung unter dem bisherigen Dateinamen.</translation>
        </message>
        <message>
            <source>Save keyboard map to new file name.</source>
            <comment>4375</comment>
            <translation>Speichert die Tastaturbelegung unter einem neuen Dateinamen.</translation>
        </message>
        <message>
            <source>Set keyboard map name and startup conditions.</source>
            <comment>4376</comment>
            <translation>Legt den Namen der Tastaturbelegung und die Anfangszustände fest.</translation>
        </message>
        <message>
            <source>Choose a PC keyboard layout.</source>
            <comment>4380</comment>
            <translation>Wählt ein PC-Tastaturlayout.</translation>
        </message>
        <message>
            <source>Choose a Terminal keyboard layout.</source>
            <comment>4381</comment>
            <translation>Wählt ein Terminal-Tastaturlayout.</translation>
        </message>
        <message>
            <source>View a text description of the keyboard map.</source>
            <comment>4382</comment>
            <translation>Zeigt eine Textbeschreibung der Tastaturbelegung an.</translation>
        </message>
        <message>
            <source>Toggle the PC visual keyboard Numlock state.</source>
            <comment>4383</comment>
            <translation>Schaltet den Num-Zustand der angezeigten PC-Tastatur um.</translation>
        </message>
        <message>
            <source>Character string to type:</source>
            <comment>4397</comment>
            <translation>Einzugebende Zeichenfolge:</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <comment>4398</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Anzeigen:</translation>
        </message>
        <message>
            <source>The selected PC key is disabled.</source>
            <comment>4399</comment>
            <translation>Die ausgewählte PC-Taste ist deaktiviert.</translation>
        </message>
        <message>
            <source>The selected PC key toggles the numeric keypad shift.</source>
            <comment>4400</comment>
            <translation>Die ausgewählte PC-Taste schaltet den Ziffernblock um.</translation>
        </message>
        <message>
            <source>Current selected PC key not mapped.&#13;
Map it?</source>
            <comment>4405</comment>
            <translation>Die ausgewählte PC-Taste ist nicht belegt.&#13;
Belegen?</translation>
        </message>
        <message>
            <source>The map name is not unique.&#13;
Overwrite the old map?</source>
            <comment>4406</comment>
            <translation>Der Name der Belegung ist nicht eindeutig.&#13;
Die alte Belegung überschreiben?</translation>
        </message>
        <message>
            <source>&lt;Default Data General keyboard map&gt;</source>
            <comment>4408</comment>
            <translation>&lt;Standardbelegung Data General&gt;</translation>
        </message>
        <message>
            <source>&lt;Default 3270 keyboard map&gt;</source>
            <comment>4409</comment>
            <translation>&lt;Standardbelegung 3270&gt;</translation>
        </message>
        <message>
            <source>&lt;Default VT keyboard map&gt;</source>
            <comment>4410</comment>
            <translation>&lt;Standardbelegung VT&gt;</translation>
        </message>
        <message>
            <source>PC Keyboards</source>
            <comment>4411</comment>
            <translation>PC-Tastaturen</translation>
        </message>
        <message>
            <source>PC keyboards:</source>
            <comment>4412</comment>
            <translation>PC-Tastaturen:</translation>
        </message>
        <message>
            <source>Terminal Keyboards</source>
            <comment>4413</comment>
            <translation>Terminaltastaturen</translation>
        </message>
        <message>
            <source>Terminal keyboards:</source>
            <comment>4414</comment>
            <translation>Terminaltastaturen:</translation>
        </message>
        <message>
            <source>Assigned to disabled key.</source>
            <comment>4415</comment>
            <translation>Als deaktivierte Taste zugewiesen.</translation>
        </message>
        <message>
            <source>Assigned to toggle Numlock.</source>
            <comment>4416</comment>
            <translation>Zum Umschalten von Num zugewiesen.</translation>
        </message>
        <message>
            <source>Assigned to activate keyboard map.</source>
            <comment>4418</comment>
            <translation>Zum Aktivieren einer Tastaturbelegung zugewiesen.</translation>
        </message>
        <message>
            <source>The key you attempted to select is not mappable.</source>
            <comment>4420</comment>
            <translation>Die gewählte Taste kann nicht belegt werden.</translation>
        </message>
        <message>
            <source>Ctrl</source>
            <comment>4458</comment>
            <translation>Strg</translation>
        </message>
        <message>
            <source>As is</source>
            <comment>4462</comment>
            <translation>Unverändert</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>4463</comment>
            <translation>Aus</translation>
        </message>
        <message>
            <source>On</source>
            <comment>4464</comment>
            <translation>Ein</translation>
        </message>
        <message>
            <source>Map - Key Assignments Summary</source>
            <comment>4465</comment>
            <translation>Belegung - Übersicht der Tastenzuweisungen</translation>
        </message>
        <message>
            <source>%1 - Key Assignments Summary</source>
            <comment>4466</comment>
            <translation>%1 - Übersicht der Tastenzuweisungen</translation>
        </message>
        <message>
            <source>Disabled Key</source>
            <comment>4467</comment>
            <translation>Deaktivierte Taste</translation>
        </message>
        <message>
            <source>Toggle Numlock</source>
            <comment>4471</comment>
            <translation>Num umschalten</translation>
        </message>
        <message>
            <source>Activate keyboard map</source>
            <comment>4472</comment>
            <translation>Tastaturbelegung aktivieren</translation>
        </message>
        <message>
            <source>Terminal key: %1%2</source>
            <comment>4473</comment>
            <translation>Terminaltaste: %1%2</translation>
        </message>
        <message>
            <source>Unable to start print job.</source>
            <comment>4474</comment>
            <translation>Der Druckauftrag kann nicht gestartet werden.</translation>
        </message>
        <message>
            <source>Velkor Keyboard Map:  %1</source>
            <comment>4475</comment>
            <translation>Velkor-Tastaturbelegung:  %1</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>4476</comment>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Date printed:</source>
            <comment>4477</comment>
            <translation>Gedruckt am:</translation>
        </message>
        <message>
            <source>Action                   PC Keys</source>
            <comment>4478</comment>
            <translation>Aktion                   PC-Tasten</translation>
        </message>
        <message>
            <source>Command</source>
            <comment>4495</comment>
            <translation>Befehl</translation>
        </message>
        <message>
            <source>&lt;Default 5250 keyboard map&gt;</source>
            <comment>4497</comment>
            <translation>&lt;Standardbelegung 5250&gt;</translation>
        </message>
        <message>
            <source>None</source>
            <comment>4498</comment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>A  mapped modifier key (Shift, Control or Alt)&#13;
was found in the map, but was not reachable&#13;
based on the current option settings.It was&#13;
deleted from the map.</source>
            <comment>4499</comment>
            <translation>Eine belegte Zusatztaste (Umschalt, Strg oder Alt)&#13;
wurde in der Belegung gefunden, ist aber mit den&#13;
aktuellen Optionen nicht erreichbar. Sie wurde&#13;
aus der Belegung gelöscht.</translation>
        </message>
        <message>
            <source>Assigned to execute script macro.</source>
            <comment>4505</comment>
            <translation>Zum Ausführen eines Makros zugewiesen.</translation>
        </message>
        <message>
            <source>PCKey</source>
            <comment>4506</comment>
            <translation>PCKey</translation>
        </message>
        <message>
            <source>An error has occurred while trying to write the &#13;
keyboard map to disk.  The map was not saved.</source>
            <comment>4507</comment>
            <translation>Beim Schreiben der &#13;
Tastaturbelegung ist ein Fehler aufgetreten.  Die Belegung wurde nicht gespeichert.</translation>
        </message>
        <message>
            <source>Show toolbar:</source>
            <comment>4508</comment>
            <translation>Symbolleiste anzeigen:</translation>
        </message>
        <message>
            <source>Run macro:</source>
            <comment>4509</comment>
            <translation>Makro ausführen:</translation>
        </message>
        <message>
            <source>Undefined macro</source>
            <comment>4510</comment>
            <translation>Undefiniertes Makro</translation>
        </message>
        <message>
            <source>&lt;Default WYSE keyboard map&gt;</source>
            <comment>4516</comment>
            <translation>&lt;Standardbelegung WYSE&gt;</translation>
        </message>
        <message>
            <source>The map name you have chosen can not be used in&#13;
the folder you have specified.  This is probably &#13;
because the folder will only accept names in&#13;
 MS_DOS format.&#13;

Try using a name with 8 or fewer characters and&#13;
no spaces.</source>
            <comment>4531</comment>
            <translation>Der gewählte Name kann in dem angegebenen&#13;
Ordner nicht verwendet werden.  Wahrscheinlich &#13;
akzeptiert der Ordner nur Namen im&#13;
 MS-DOS-Format.&#13;

Versuchen Sie einen Namen mit höchstens 8 Zeichen&#13;
ohne Leerzeichen.</translation>
        </message>
        <message>
            <source>A PC key mapped to this action will be disabled.</source>
            <comment>4546</comment>
            <translation>Eine PC-Taste mit dieser Aktion wird deaktiviert.</translation>
        </message>
        <message>
            <source>A PC key mapped to this action will function  like the  'Num Lock' key.  </source>
            <comment>4547</comment>
            <translation>Eine PC-Taste mit dieser Aktion wirkt  wie die  Taste 'Num'.  </translation>
        </message>
        <message>
            <source>You cannot edit a macro while another macro is running.
You must stop the currently running macro before you can edit this one.

Do you want to stop the currently running macro?</source>
            <comment>4558</comment>
            <translation>Sie können kein Makro bearbeiten, während ein anderes Makro läuft.
Beenden Sie zuerst das laufende Makro.

Möchten Sie das laufende Makro beenden?</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>4600</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <comment>4601</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <comment>4602</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>4603</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Speichern</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>4604</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Speichern &amp;unter...</translation>
        </message>
        <message>
            <source>&amp;View Summary...</source>
            <comment>4605</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Übersicht an&amp;zeigen...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <comment>4606</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>4607</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Optionen</translation>
        </message>
        <message>
            <source>PC &amp;Num Lock Mode</source>
            <comment>4608</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>PC-&amp;Num-Modus</translation>
        </message>
        <message>
            <source>&amp;PC Keyboards...</source>
            <comment>4609</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;PC-Tastaturen...</translation>
        </message>
        <message>
            <source>&amp;Terminal Keyboards...</source>
            <comment>4610</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Terminaltastaturen...</translation>
        </message>
        <message>
            <source>Key &amp;Options...</source>
            <comment>4611</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Tasten&amp;optionen...</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>4612</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>Velkor &amp;Help Topics</source>
            <comment>4613</comment>
            <translation>Velkor-&amp;Hilfethemen</translation>
        </message>
        <message>
            <source>PC key mapped to:</source>
            <comment>4614</comment>
            <translation>PC-Taste belegt mit:</translation>
        </message>
        <message>
            <source>&amp;Map</source>
            <comment>4615</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Belegen</translation>
        </message>
        <message>
            <source>&amp;Unmap</source>
            <comment>4616</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>Belegung au&amp;fheben</translation>
        </message>
        <message>
            <source>Edit/Debug Macro</source>
            <comment>4617</comment>
            <translation>Makro bearbeiten/debuggen</translation>
        </message>
        <message>
            <source>&amp;Current keyboard map:</source>
            <comment>4618</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>A&amp;ktuelle Tastaturbelegung:</translation>
        </message>
        <message>
            <source>Terminal key</source>
            <comment>4619</comment>
            <translation>Terminaltaste</translation>
        </message>
        <message>
            <source>Disable PC Key</source>
            <comment>4620</comment>
            <translation>PC-Taste deaktivieren</translation>
        </message>
        <message>
            <source>Toggle Numlock</source>
            <comment>4621</comment>
            <translation>Num umschalten</translation>
        </message>
        <message>
            <source>Activate keyboard map</source>
            <comment>4622</comment>
            <translation>Tastaturbelegung aktivieren</translation>
        </message>
        <message>
            <source>Character string</source>
            <comment>4623</comment>
            <translation>Zeichenfolge</translation>
        </message>
        <message>
            <source>Run Macro</source>
            <comment>4624</comment>
            <translation>Makro ausführen</translation>
        </message>
        <message>
            <source>All Keyboard Maps</source>
            <comment>4625</comment>
            <translation>Alle Tastaturbelegungen</translation>
        </message>
        <message>
            <source>Workgroup Keyboard Maps</source>
            <comment>4626</comment>
            <translation>Arbeitsgruppen-Tastaturbelegungen</translation>
        </message>
        <message>
            <source>User Keyboard Maps</source>
            <comment>4627</comment>
            <translation>Benutzer-Tastaturbelegungen</translation>
        </message>
        <message>
            <source>Open Keyboard Map</source>
            <comment>4628</comment>
            <translation>Tastaturbelegung öffnen</translation>
        </message>
        <message>
            <source>Save Keyboard Map</source>
            <comment>4629</comment>
            <translation>Tastaturbelegung speichern</translation>
        </message>
        <message>
            <source>&amp;Save map in folder for:</source>
            <comment>4630</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>Belegung &amp;speichern im Ordner für:</translation>
        </message>
        <message>
            <source>&amp;Existing keyboard maps:</source>
            <comment>4631</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>&amp;Vorhandene Tastaturbelegungen:</translation>
        </message>
        <message>
            <source>&amp;Keyboard map name:</source>
            <comment>4632</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>&amp;Name der Tastaturbelegung:</translation>
        </message>
        <message>
            <source>Keyboard Map Options</source>
            <comment>4633</comment>
            <translation>Optionen der Tastaturbelegung</translation>
        </message>
        <message>
            <source>Initial conditions</source>
            <comment>4634</comment>
            <translation>Anfangszustände</translation>
        </message>
        <message>
            <source>&amp;Num Lock:</source>
            <comment>4635</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>&amp;Num:</translation>
        </message>
        <message>
            <source>&amp;Caps Lock:</source>
            <comment>4636</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>&amp;Feststelltaste:</translation>
        </message>
        <message>
            <source>&amp;Shift keys function independently</source>
            <comment>4637</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>&amp;Umschalttasten getrennt belegen</translation>
        </message>
        <message>
            <source>C&amp;ontrol keys function independently</source>
            <comment>4638</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>&amp;Strg-Tasten getrennt belegen</translation>
        </message>
        <message>
            <source>&amp;Alt keys function independently</source>
            <comment>4639</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>&amp;Alt-Tasten getrennt belegen</translation>
        </message>
        <message>
            <source>Mappable Shift keys:</source>
            <comment>4640</comment>
            <translation>Belegbare Umschalttasten:</translation>
        </message>
        <message>
            <source>Mappable Control keys:</source>
            <comment>4641</comment>
            <translation>Belegbare Strg-Tasten:</translation>
        </message>
        <message>
            <source>Mappable Alt keys:</source>
            <comment>4642</comment>
            <translation>Belegbare Alt-Tasten:</translation>
        </message>
        <message>
            <source>Keyboard Map Summary</source>
            <comment>4643</comment>
            <translation>Übersicht der Tastaturbelegung</translation>
        </message>
        <message>
            <source>&amp;Actions</source>
            <comment>4644</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>&amp;Aktionen</translation>
        </message>
        <message>
            <source>PC key assignments</source>
            <comment>4645</comment>
            <translation>Zuweisungen der PC-Tasten</translation>
        </message>
        <message>
            <source>&amp;Print Map...</source>
            <comment>4646</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>Belegung &amp;drucken...</translation>
        </message>
        <message>
            <source>&amp;Delete Entry</source>
            <comment>4647</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>Eintrag &amp;löschen</translation>
        </message>
        <message>
            <source>Please type a name for the keyboard map.</source>
            <comment>4648</comment>
            <translation>Bitte geben Sie einen Namen für die Tastaturbelegung ein.</translation>
        </message>
        <message>
            <source>' Type the lines of the macro here.</source>
            <comment>4649</comment>
            <translation>' Geben Sie hier die Zeilen des Makros ein.</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>4650</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>4651</comment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>description</source>
            <comment>4652</comment>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Keyboard Map</source>
            <comment>4653</comment>
            <translation>Tastaturbelegung</translation>
        </message>
    </context>
</TS>
