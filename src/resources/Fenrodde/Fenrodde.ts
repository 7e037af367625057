<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>CommMethod\Modem</name>
        <message>
            <source>Modem Properties</source>
            <comment>511</comment>
            <translation>Modemeigenschaften</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <comment>512</comment>
            <translation>Rufnummer</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>513</comment>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Modem</source>
            <comment>514</comment>
            <translation>Modem</translation>
        </message>
        <message>
            <source>Modem connection</source>
            <comment>515</comment>
            <translation>Modemverbindung</translation>
        </message>
        <message>
            <source>&amp;Dial</source>
            <comment>516</comment>
            <translation>&amp;Wählen</translation>
        </message>
        <message>
            <source>Modem &amp;Properties...	Alt+N</source>
            <comment>555</comment>
            <translation>Modem&amp;eigenschaften...	Alt+N</translation>
        </message>
        <message>
            <source>There are no devices configured for Telephony use.
Would you like to run the Modem Control Panel to add a modem driver?
</source>
            <comment>556</comment>
            <translation>Es sind keine Geräte für die Telefonie eingerichtet.
Möchten Sie die Modem-Systemsteuerung starten, um einen Modemtreiber hinzuzufügen?
</translation>
        </message>
        <message>
            <source>Line Unavailable</source>
            <comment>557</comment>
            <translation>Leitung nicht verfügbar</translation>
        </message>
        <message>
            <source>Line unnamed</source>
            <comment>558</comment>
            <translation>Leitung ohne Namen</translation>
        </message>
        <message>
            <source>Line Name is Empty</source>
            <comment>559</comment>
            <translation>Der Leitungsname ist leer</translation>
        </message>
        <message>
            <source>Attempt %lu of %lu</source>
            <comment>560</comment>
            <translation>Versuch %lu von %lu</translation>
        </message>
        <message>
            <source>Wait for the credit card bong tone</source>
            <comment>561</comment>
            <translation>Auf den Kreditkarten-Signalton warten</translation>
        </message>
        <message>
            <source>Wait for the second dial tone</source>
            <comment>562</comment>
            <translation>Auf das zweite Freizeichen warten</translation>
        </message>
        <message>
            <source>Wait for the remote end to answer</source>
            <comment>563</comment>
            <translation>Warten, bis die Gegenstelle antwortet</translation>
        </message>
        <message>
            <source>Press OK when you are ready to continue dialing</source>
            <comment>564</comment>
            <translation>Klicken Sie auf OK, wenn Sie mit dem Wählen fortfahren möchten</translation>
        </message>
        <message>
            <source>A change to the system configuration requires that all Telephony applications relinquish their use of Telephony before any can progress.  Some have not yet done so.
</source>
            <comment>565</comment>
            <translation>Wegen einer Änderung der Systemkonfiguration müssen alle Telefonieanwendungen die Telefonie freigeben, bevor eine von ihnen fortfahren kann.  Einige haben dies noch nicht getan.
</translation>
        </message>
        <message>
            <source>This line doesn't support partial dialing</source>
            <comment>566</comment>
            <translation>Diese Leitung unterstützt kein teilweises Wählen</translation>
        </message>
        <message>
            <source>Call was shut down</source>
            <comment>567</comment>
            <translation>Der Anruf wurde beendet</translation>
        </message>
        <message>
            <source>Line Ringing</source>
            <comment>568</comment>
            <translation>Leitung klingelt</translation>
        </message>
        <message>
            <source>TAPI line configuration has changed.</source>
            <comment>569</comment>
            <translation>Die TAPI-Leitungskonfiguration hat sich geändert.</translation>
        </message>
        <message>
            <source>Line selected is now Out of Service.</source>
            <comment>570</comment>
            <translation>Die gewählte Leitung ist jetzt außer Betrieb.</translation>
        </message>
        <message>
            <source>Line selected is now disconnected.</source>
            <comment>571</comment>
            <translation>Die gewählte Leitung ist jetzt getrennt.</translation>
        </message>
        <message>
            <source>Line selected is now out for maintenance.</source>
            <comment>572</comment>
            <translation>Die gewählte Leitung wird jetzt gewartet.</translation>
        </message>
        <message>
            <source>Dial Tone</source>
            <comment>573</comment>
            <translation>Freizeichen</translation>
        </message>
        <message>
            <source>Dialing Call</source>
            <comment>574</comment>
            <translation>Anruf wird gewählt</translation>
        </message>
        <message>
            <source>Call is Proceeding</source>
            <comment>575</comment>
            <translation>Anruf wird aufgebaut</translation>
        </message>
        <message>
            <source>RingBack</source>
            <comment>576</comment>
            <translation>Rufton</translation>
        </message>
        <message>
            <source>Line is busy</source>
            <comment>577</comment>
            <translation>Leitung ist besetzt</translation>
        </message>
        <message>
            <source>Line is idle</source>
            <comment>578</comment>
            <translation>Leitung ist frei</translation>
        </message>
        <message>
            <source>Special Info, probably couldn't dial number</source>
            <comment>579</comment>
            <translation>Sonderinformation, die Nummer konnte wahrscheinlich nicht gewählt werden</translation>
        </message>
        <message>
            <source>Remote Party Disconnected</source>
            <comment>580</comment>
            <translation>Gegenstelle hat die Verbindung getrennt</translation>
        </message>
        <message>
            <source>Disconnected: Unknown reason</source>
            <comment>581</comment>
            <translation>Getrennt: Unbekannter Grund</translation>
        </message>
        <message>
            <source>Remote Party rejected call</source>
            <comment>582</comment>
            <translation>Gegenstelle hat den Anruf abgewiesen</translation>
        </message>
        <message>
            <source>Disconnected: Local phone picked up</source>
            <comment>583</comment>
            <translation>Getrennt: Lokales Telefon abgenommen</translation>
        </message>
        <message>
            <source>Disconnected: Forwarded</source>
            <comment>584</comment>
            <translation>Getrennt: Weitergeleitet</translation>
        </message>
        <message>
            <source>Disconnected: Busy</source>
            <comment>585</comment>
            <translation>Getrennt: Besetzt</translation>
        </message>
        <message>
            <source>Disconnected: No Answer</source>
            <comment>586</comment>
            <translation>Getrennt: Keine Antwort</translation>
        </message>
        <message>
            <source>Disconnected: Bad Address</source>
            <comment>587</comment>
            <translation>Getrennt: Ungültige Adresse</translation>
        </message>
        <message>
            <source>Disconnected: Unreachable</source>
            <comment>588</comment>
            <translation>Getrennt: Nicht erreichbar</translation>
        </message>
        <message>
            <source>Disconnected: Congestion</source>
            <comment>589</comment>
            <translation>Getrennt: Überlastung</translation>
        </message>
        <message>
            <source>Disconnected: Incompatible</source>
            <comment>590</comment>
            <translation>Getrennt: Inkompatibel</translation>
        </message>
        <message>
            <source>Disconnected: Unavailable</source>
            <comment>591</comment>
            <translation>Getrennt: Nicht verfügbar</translation>
        </message>
        <message>
            <source>Disconnected: No Dial Tone</source>
            <comment>592</comment>
            <translation>Getrennt: Kein Freizeichen</translation>
        </message>
        <message>
            <source>Disconnected: Invalid LINECALLSTATE</source>
            <comment>593</comment>
            <translation>Getrennt: Ungültiger LINECALLSTATE</translation>
        </message>
        <message>
            <source>Connected to '%s'</source>
            <comment>594</comment>
            <translation>Verbunden mit '%s'</translation>
        </message>
        <message>
            <source>Failed to Connect to '%s'</source>
            <comment>595</comment>
            <translation>Verbindung mit '%s' fehlgeschlagen</translation>
        </message>
        <message>
            <source>Unable to translate phone number</source>
            <comment>596</comment>
            <translation>Die Rufnummer kann nicht umgesetzt werden</translation>
        </message>
        <message>
            <source>Configuration information relating to Telephony services appears to be corrupt.
  This could be the first time you have used the Telephony services.
  Would you like to configure the Telephony services?
</source>
            <comment>597</comment>
            <translation>Die Konfiguration der Telefoniedienste scheint beschädigt zu sein.
  Vielleicht verwenden Sie die Telefoniedienste zum ersten Mal.
  Möchten Sie die Telefoniedienste jetzt konfigurieren?
</translation>
        </message>
        <message>
            <source>One of the components of the Telephony device driver is missing.
Use the Control Panel to set up the driver properly.
</source>
            <comment>598</comment>
            <translation>Eine Komponente des Telefonie-Gerätetreibers fehlt.
Richten Sie den Treiber in der Systemsteuerung richtig ein.
</translation>
        </message>
        <message>
            <source>You have two copies of the same Telephony driver installed.
Use the Control Panel to remove one of the copies.
</source>
            <comment>599</comment>
            <translation>Derselbe Telefonietreiber ist zweimal installiert.
Entfernen Sie eine der Kopien in der Systemsteuerung.
</translation>
        </message>
        <message>
            <source>Out of Memory error, canceling action.</source>
            <comment>600</comment>
            <translation>Nicht genügend Arbeitsspeicher, die Aktion wird abgebrochen.</translation>
        </message>
        <message>
            <source>Operation Failed for unknown reasons</source>
            <comment>601</comment>
            <translation>Der Vorgang ist aus unbekannten Gründen fehlgeschlagen</translation>
        </message>
        <message>
            <source>A Telephony resource is temporarily unavaiable.  This could mean a short wait is necessary or that a non-TAPI application is using the line.</source>
            <comment>602</comment>
            <translation>Eine Telefonieressource ist vorübergehend nicht verfügbar.  Möglicherweise ist eine kurze Wartezeit nötig, oder eine Nicht-TAPI-Anwendung verwendet die Leitung.</translation>
        </message>
        <message>
            <source>Unable to launch the Modem Control Panel</source>
            <comment>603</comment>
            <translation>Die Modem-Systemsteuerung kann nicht gestartet werden</translation>
        </message>
        <message>
            <source>Internal Error: Unable to set line configuration.</source>
            <comment>604</comment>
            <translation>Interner Fehler: Die Leitungskonfiguration kann nicht eingestellt werden.</translation>
        </message>
        <message>
            <source>Unable to Use Line. Line Version unsupported.</source>
            <comment>605</comment>
            <translation>Die Leitung kann nicht verwendet werden. Die Leitungsversion wird nicht unterstützt.</translation>
        </message>
        <message>
            <source>Unable to Use Line. Error on Requested line.</source>
            <comment>606</comment>
            <translation>Die Leitung kann nicht verwendet werden. Fehler auf der angeforderten Leitung.</translation>
        </message>
        <message>
            <source>The selected line doesn't support VOICE capabilities</source>
            <comment>607</comment>
            <translation>Die gewählte Leitung unterstützt keine VOICE-Funktionen</translation>
        </message>
        <message>
            <source>The selected line doesn't support DATAMODEM capabilities</source>
            <comment>608</comment>
            <translation>Die gewählte Leitung unterstützt keine DATAMODEM-Funktionen</translation>
        </message>
        <message>
            <source>The selected line doesn't support MAKECALL capabilities</source>
            <comment>609</comment>
            <translation>Die gewählte Leitung unterstützt keine MAKECALL-Funktionen</translation>
        </message>
        <message>
            <source>Unable to Use Line. Requested line is already in use.</source>
            <comment>610</comment>
            <translation>Die Leitung kann nicht verwendet werden. Die angeforderte Leitung wird bereits verwendet.</translation>
        </message>
        <message>
            <source>The selected line is incompatible with Velkor Keswin.</source>
            <comment>611</comment>
            <translation>Die gewählte Leitung ist mit Velkor Keswin nicht kompatibel.</translation>
        </message>
        <message>
            <source>The selected line doesn't support the COMM/DATAMODEM device class.</source>
            <comment>612</comment>
            <translation>Die gewählte Leitung unterstützt die Geräteklasse COMM/DATAMODEM nicht.</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>613</comment>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Remove selected entry?</source>
            <comment>614</comment>
            <translation>Ausgewählten Eintrag entfernen?</translation>
        </message>
        <message>
            <source>Save changes to %s?</source>
            <comment>615</comment>
            <translation>Änderungen an %s speichern?</translation>
        </message>
        <message>
            <source>Unable to open phone book.  Access denied.</source>
            <comment>616</comment>
            <translation>Das Telefonbuch kann nicht geöffnet werden.  Zugriff verweigert.</translation>
        </message>
        <message>
            <source>Entry name cannot be blank.</source>
            <comment>617</comment>
            <translation>Der Eintragsname darf nicht leer sein.</translation>
        </message>
        <message>
            <source>Ready to make a call.</source>
            <comment>618</comment>
            <translation>Bereit zum Anrufen.</translation>
        </message>
        <message>
            <source>The phone book is damaged and cannot be read. It is shown empty; a copy of it was kept as %s.</source>
            <comment>619</comment>
            <translation>Das Telefonbuch ist beschädigt und kann nicht gelesen werden. Es wird leer angezeigt; eine Kopie wurde als %s aufbewahrt.</translation>
        </message>
        <message>
            <source>tapenu.hlp</source>
            <comment>5119</comment>
            <translation>tapenu.hlp</translation>
        </message>
        <message>
            <source>&amp;Use Country code, Area code and Dialing properties</source>
            <comment>14000</comment>
            <extracomment>group: Phone Number page</extracomment>
            <translation>&amp;Landeskennzahl, Ortskennzahl und Wählparameter verwenden</translation>
        </message>
        <message>
            <source>Country c&amp;ode:</source>
            <comment>14001</comment>
            <extracomment>group: Phone Number page; Phone Book dialog; Dialing Properties dialog</extracomment>
            <translation>La&amp;ndeskennzahl:</translation>
        </message>
        <message>
            <source>&amp;Area code:</source>
            <comment>14002</comment>
            <extracomment>group: Phone Number page; Phone Book dialog; Dialing Properties dialog</extracomment>
            <translation>&amp;Ortskennzahl:</translation>
        </message>
        <message>
            <source>&amp;Phone number:</source>
            <comment>14003</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>&amp;Rufnummer:</translation>
        </message>
        <message>
            <source>Alternate &amp;1:</source>
            <comment>14004</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Alternative &amp;1:</translation>
        </message>
        <message>
            <source>Alternate &amp;2:</source>
            <comment>14005</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Alternative &amp;2:</translation>
        </message>
        <message>
            <source>Alternate &amp;3:</source>
            <comment>14006</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Alternative &amp;3:</translation>
        </message>
        <message>
            <source>Select Number from Phone &amp;Book...</source>
            <comment>14007</comment>
            <extracomment>group: Phone Number page</extracomment>
            <translation>Nummer aus dem &amp;Telefonbuch wählen...</translation>
        </message>
        <message>
            <source>&amp;Your location:</source>
            <comment>14008</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Standort:</translation>
        </message>
        <message>
            <source>Calling card:</source>
            <comment>14009</comment>
            <translation>Telefonkarte:</translation>
        </message>
        <message>
            <source>Dialing &amp;properties...</source>
            <comment>14010</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Wählparameter...</translation>
        </message>
        <message>
            <source>&amp;Redial after time out</source>
            <comment>14011</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Nach Zeitüberschreitung &amp;erneut wählen</translation>
        </message>
        <message>
            <source>Redial</source>
            <comment>14012</comment>
            <translation>Wahlwiederholung</translation>
        </message>
        <message>
            <source>times</source>
            <comment>14013</comment>
            <translation>Mal</translation>
        </message>
        <message>
            <source>A&amp;utomatically connect when opening this session</source>
            <comment>14014</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Beim Öffnen dieser Sitzung automatisch &amp;verbinden</translation>
        </message>
        <message>
            <source>&amp;Beep when connected</source>
            <comment>14015</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Si&amp;gnalton nach dem Verbinden</translation>
        </message>
        <message>
            <source>&amp;Connect using:</source>
            <comment>14016</comment>
            <extracomment>group: Modem page</extracomment>
            <translation>&amp;Verbinden über:</translation>
        </message>
        <message>
            <source>Con&amp;figure Modem...</source>
            <comment>14017</comment>
            <extracomment>group: Modem page</extracomment>
            <translation>Modem &amp;konfigurieren...</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>14018</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>14019</comment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Dialing</source>
            <comment>14020</comment>
            <translation>Wählen</translation>
        </message>
        <message>
            <source>&amp;Hang Up</source>
            <comment>14021</comment>
            <translation>&amp;Auflegen</translation>
        </message>
        <message>
            <source>Phone Book</source>
            <comment>14022</comment>
            <translation>Telefonbuch</translation>
        </message>
        <message>
            <source>S&amp;how:</source>
            <comment>14023</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>An&amp;zeigen:</translation>
        </message>
        <message>
            <source>User Phone Book</source>
            <comment>14024</comment>
            <translation>Benutzer-Telefonbuch</translation>
        </message>
        <message>
            <source>Workgroup Phone Book</source>
            <comment>14025</comment>
            <translation>Arbeitsgruppen-Telefonbuch</translation>
        </message>
        <message>
            <source>&amp;Add Entry</source>
            <comment>14026</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>Eintrag &amp;hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Remove Entry</source>
            <comment>14027</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>Eintrag ent&amp;fernen</translation>
        </message>
        <message>
            <source>&amp;Edit Entry</source>
            <comment>14028</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>Eintrag &amp;bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Use Country code and Area code</source>
            <comment>14029</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Landeskennzahl und Ortskennzahl verwenden</translation>
        </message>
        <message>
            <source>E&amp;ntry name:</source>
            <comment>14030</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Eintragsname:</translation>
        </message>
        <message>
            <source>Dialing Properties</source>
            <comment>14031</comment>
            <translation>Wählparameter</translation>
        </message>
        <message>
            <source>&amp;Location name:</source>
            <comment>14032</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>&amp;Standortname:</translation>
        </message>
        <message>
            <source>&amp;Outside line prefix:</source>
            <comment>14033</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>&amp;Amtskennziffer:</translation>
        </message>
        <message>
            <source>&amp;Long distance prefix:</source>
            <comment>14034</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>&amp;Fernwahlpräfix:</translation>
        </message>
        <message>
            <source>&amp;International prefix:</source>
            <comment>14035</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>&amp;Internationales Präfix:</translation>
        </message>
        <message>
            <source>&amp;Tone dialing</source>
            <comment>14036</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>&amp;Tonwahl</translation>
        </message>
        <message>
            <source>Modem Configuration</source>
            <comment>14037</comment>
            <translation>Modemkonfiguration</translation>
        </message>
        <message>
            <source>Serial &amp;device:</source>
            <comment>14038</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>Serielles &amp;Gerät:</translation>
        </message>
        <message>
            <source>&amp;Speed (bits per second):</source>
            <comment>14039</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>Ge&amp;schwindigkeit (Bit/s):</translation>
        </message>
        <message>
            <source>&amp;Initialisation command:</source>
            <comment>14040</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Initialisierungsbefehl:</translation>
        </message>
        <message>
            <source>Modem &amp;name:</source>
            <comment>14041</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>Modem&amp;name:</translation>
        </message>
        <message>
            <source>Number:</source>
            <comment>14042</comment>
            <translation>Nummer:</translation>
        </message>
        <message>
            <source>Status:</source>
            <comment>14043</comment>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Attempt:</source>
            <comment>14044</comment>
            <translation>Versuch:</translation>
        </message>
        <message>
            <source>&amp;Disable call waiting with:</source>
            <comment>14045</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>An&amp;klopfen deaktivieren mit:</translation>
        </message>
        <message>
            <source>Dial &amp;modifiers it understands:</source>
            <comment>14046</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>Bekannte Wähl&amp;zusätze:</translation>
        </message>
    </context>
</TS>
