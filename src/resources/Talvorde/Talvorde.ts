<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>CommMethod\Slat</name>
        <message>
            <source>SuperLAT &amp;Properties...	Alt+N</source>
            <comment>555</comment>
            <translation>SuperLAT-&amp;Eigenschaften...	Alt+N</translation>
        </message>
        <message>
            <source>SuperLAT connection</source>
            <comment>556</comment>
            <translation>SuperLAT-Verbindung</translation>
        </message>
        <message>
            <source>SuperLAT protocol not loaded. This is a protocol which can be purchased separately from Varnel.</source>
            <comment>557</comment>
            <translation>Das SuperLAT-Protokoll ist nicht geladen. Dieses Protokoll ist separat bei Varnel erhältlich.</translation>
        </message>
        <message>
            <source>SuperLAT Properties</source>
            <comment>558</comment>
            <translation>SuperLAT-Eigenschaften</translation>
        </message>
        <message>
            <source>Connect</source>
            <comment>559</comment>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>You have exceeded the maximum number of LAT sessions.</source>
            <comment>560</comment>
            <translation>Sie haben die Höchstzahl von LAT-Sitzungen überschritten.</translation>
        </message>
        <message>
            <source>&amp;Service password for  "</source>
            <comment>561</comment>
            <translation>&amp;Dienstkennwort für  "</translation>
        </message>
        <message>
            <source>Incorrect password. Connection failed.</source>
            <comment>562</comment>
            <translation>Falsches Kennwort. Die Verbindung ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>slatenu.hlp</source>
            <comment>5119</comment>
            <translation>slatenu.hlp</translation>
        </message>
        <message>
            <source>Services</source>
            <comment>15000</comment>
            <translation>Dienste</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>15001</comment>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>&amp;LAT services:</source>
            <comment>15002</comment>
            <extracomment>group: Services page</extracomment>
            <translation>&amp;LAT-Dienste:</translation>
        </message>
        <message>
            <source>&amp;Refresh Services</source>
            <comment>15003</comment>
            <extracomment>group: Services page</extracomment>
            <translation>Dienste &amp;aktualisieren</translation>
        </message>
        <message>
            <source>&amp;Service password:</source>
            <comment>15004</comment>
            <extracomment>group: Services page</extracomment>
            <translation>&amp;Dienstkennwort:</translation>
        </message>
        <message>
            <source>&amp;Save service password</source>
            <comment>15005</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Dienstkennwort &amp;speichern</translation>
        </message>
        <message>
            <source>A&amp;utomatically connect when opening this session</source>
            <comment>15006</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Beim Öffnen dieser Sitzung automatisch &amp;verbinden</translation>
        </message>
        <message>
            <source>LAT Connection</source>
            <comment>15007</comment>
            <translation>LAT-Verbindung</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>15008</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>15009</comment>
            <translation>Abbrechen</translation>
        </message>
    </context>
</TS>
