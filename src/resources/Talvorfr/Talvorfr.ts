<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>CommMethod\Slat</name>
        <message>
            <source>SuperLAT &amp;Properties...	Alt+N</source>
            <comment>555</comment>
            <translation>&amp;Propriétés SuperLAT...	Alt+N</translation>
        </message>
        <message>
            <source>SuperLAT connection</source>
            <comment>556</comment>
            <translation>Connexion SuperLAT</translation>
        </message>
        <message>
            <source>SuperLAT protocol not loaded. This is a protocol which can be purchased separately from Varnel.</source>
            <comment>557</comment>
            <translation>Le protocole SuperLAT n'est pas chargé. Ce protocole peut être acheté séparément auprès de Varnel.</translation>
        </message>
        <message>
            <source>SuperLAT Properties</source>
            <comment>558</comment>
            <translation>Propriétés SuperLAT</translation>
        </message>
        <message>
            <source>Connect</source>
            <comment>559</comment>
            <translation>Connecter</translation>
        </message>
        <message>
            <source>You have exceeded the maximum number of LAT sessions.</source>
            <comment>560</comment>
            <translation>Vous avez dépassé le nombre maximal de sessions LAT.</translation>
        </message>
        <message>
            <source>&amp;Service password for  "</source>
            <comment>561</comment>
            <translation>&amp;Mot de passe du service  "</translation>
        </message>
        <message>
            <source>Incorrect password. Connection failed.</source>
            <comment>562</comment>
            <translation>Mot de passe incorrect. La connexion a échoué.</translation>
        </message>
        <message>
            <source>slatenu.hlp</source>
            <comment>5119</comment>
            <translation>slatenu.hlp</translation>
        </message>
        <message>
            <source>Services</source>
            <comment>15000</comment>
            <translation>Services</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>15001</comment>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;LAT services:</source>
            <comment>15002</comment>
            <extracomment>group: Services page</extracomment>
            <translation>Services &amp;LAT :</translation>
        </message>
        <message>
            <source>&amp;Refresh Services</source>
            <comment>15003</comment>
            <extracomment>group: Services page</extracomment>
            <translation>&amp;Actualiser les services</translation>
        </message>
        <message>
            <source>&amp;Service password:</source>
            <comment>15004</comment>
            <extracomment>group: Services page</extracomment>
            <translation>&amp;Mot de passe du service :</translation>
        </message>
        <message>
            <source>&amp;Save service password</source>
            <comment>15005</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Enregistrer le mot de passe du service</translation>
        </message>
        <message>
            <source>A&amp;utomatically connect when opening this session</source>
            <comment>15006</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Se connecter a&amp;utomatiquement à l'ouverture de cette session</translation>
        </message>
        <message>
            <source>LAT Connection</source>
            <comment>15007</comment>
            <translation>Connexion LAT</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>15008</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>15009</comment>
            <translation>Annuler</translation>
        </message>
    </context>
</TS>
