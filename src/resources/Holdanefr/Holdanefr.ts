<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>TransferMethod\Kermit</name>
        <message>
            <source>Kermit Properties</source>
            <comment>1</comment>
            <translation>Propriétés Kermit</translation>
        </message>
        <message>
            <source>Kermit Command Mode</source>
            <comment>301</comment>
            <translation>Mode commande Kermit</translation>
        </message>
        <message>
            <source>&amp;Convert international characters</source>
            <comment>1009</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Convertir les caractères internationaux</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>1010</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>1012</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>&amp;Propriétés...</translation>
        </message>
        <message>
            <source>Convert &amp;international characters</source>
            <comment>2001</comment>
            <extracomment>group: Command window</extracomment>
            <translation>Convertir les caractères &amp;internationaux</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>2002</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>Kermit &amp;Properties...</source>
            <comment>2005</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Propriétés &amp;Kermit...</translation>
        </message>
        <message>
            <source>&amp;Send Files using Kermit...	Alt+S</source>
            <comment>2010</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Envoyer des fichiers avec Kermit...	Alt+S</translation>
        </message>
        <message>
            <source>&amp;Receive Files using Kermit...	Alt+G</source>
            <comment>2011</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Recevoir des fichiers avec Kermit...	Alt+G</translation>
        </message>
        <message>
            <source>Kermit Command Mo&amp;de...	Alt+Y</source>
            <comment>2012</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Mode comman&amp;de Kermit...	Alt+Y</translation>
        </message>
        <message>
            <source>Error: Unknown command.</source>
            <comment>2020</comment>
            <translation>Erreur : commande inconnue.</translation>
        </message>
        <message>
            <source>Error: Invalid number of arguments.</source>
            <comment>2021</comment>
            <translation>Erreur : nombre d'arguments non valide.</translation>
        </message>
        <message>
            <source>Error: Unable to change directory.</source>
            <comment>2022</comment>
            <translation>Erreur : impossible de changer de dossier.</translation>
        </message>
        <message>
            <source>No files found.</source>
            <comment>2023</comment>
            <translation>Aucun fichier trouvé.</translation>
        </message>
        <message>
            <source>Host error: </source>
            <comment>2024</comment>
            <translation>Erreur de l'hôte : </translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>2025</comment>
            <extracomment>group: Command window</extracomment>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>Kermit Send</source>
            <comment>2026</comment>
            <translation>Envoi Kermit</translation>
        </message>
        <message>
            <source>Kermit Receive</source>
            <comment>2027</comment>
            <translation>Réception Kermit</translation>
        </message>
        <message>
            <source>Kermit Send</source>
            <comment>2028</comment>
            <translation>Envoi Kermit</translation>
        </message>
        <message>
            <source>Kermit Receive</source>
            <comment>2029</comment>
            <translation>Réception Kermit</translation>
        </message>
        <message>
            <source>&amp;Overwrite existing files without prompting</source>
            <comment>2034</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Remplacer les fichiers existants &amp;sans confirmation</translation>
        </message>
        <message>
            <source>&amp;Packet size:</source>
            <comment>2035</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Taille des paquets :</translation>
        </message>
        <message>
            <source>C&amp;hecksum type:</source>
            <comment>2036</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>T&amp;ype de somme de contrôle :</translation>
        </message>
        <message>
            <source>&amp;Consecutive retries:</source>
            <comment>2037</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Tentatives &amp;consécutives :</translation>
        </message>
        <message>
            <source>Maximum number of &amp;retries:</source>
            <comment>2038</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Nombre maximal de tentati&amp;ves :</translation>
        </message>
        <message>
            <source>1-byte</source>
            <comment>2100</comment>
            <translation>1 octet</translation>
        </message>
        <message>
            <source>2-byte</source>
            <comment>2101</comment>
            <translation>2 octets</translation>
        </message>
        <message>
            <source>3-byte CRC</source>
            <comment>2102</comment>
            <translation>CRC 3 octets</translation>
        </message>
        <message>
            <source> (short)</source>
            <comment>2103</comment>
            <translation> (court)</translation>
        </message>
        <message>
            <source> bytes</source>
            <comment>2104</comment>
            <translation> octets</translation>
        </message>
        <message>
            <source>%d file sent.</source>
            <comment>2108</comment>
            <translation>%d fichier envoyé.</translation>
        </message>
        <message>
            <source>%d file received.</source>
            <comment>2109</comment>
            <translation>%d fichier reçu.</translation>
        </message>
        <message>
            <source>%d files sent.</source>
            <comment>2110</comment>
            <translation>%d fichiers envoyés.</translation>
        </message>
        <message>
            <source>%d files received.</source>
            <comment>2111</comment>
            <translation>%d fichiers reçus.</translation>
        </message>
        <message>
            <source>&amp;Abort</source>
            <comment>2114</comment>
            <translation>&amp;Interrompre</translation>
        </message>
        <message>
            <source>File transfer aborted.</source>
            <comment>2115</comment>
            <translation>Transfert de fichiers interrompu.</translation>
        </message>
        <message>
            <source>File transfer protocol error.</source>
            <comment>2116</comment>
            <translation>Erreur de protocole de transfert de fichiers.</translation>
        </message>
        <message>
            <source>File write error.</source>
            <comment>2117</comment>
            <translation>Erreur d'écriture du fichier.</translation>
        </message>
        <message>
            <source>File transfer error.</source>
            <comment>2119</comment>
            <translation>Erreur de transfert de fichiers.</translation>
        </message>
        <message>
            <source>Kermit commands supported:</source>
            <comment>2202</comment>
            <translation>Commandes Kermit prises en charge :</translation>
        </message>
        <message>
            <source>Bad argument.</source>
            <comment>2203</comment>
            <translation>Argument incorrect.</translation>
        </message>
        <message>
            <source>Need arguments.</source>
            <comment>2204</comment>
            <translation>Arguments requis.</translation>
        </message>
        <message>
            <source>Transfer started...</source>
            <comment>2205</comment>
            <translation>Transfert démarré...</translation>
        </message>
        <message>
            <source>File transfer in progress.</source>
            <comment>2206</comment>
            <translation>Transfert de fichiers en cours.</translation>
        </message>
        <message>
            <source>No file transfer in progress.</source>
            <comment>2207</comment>
            <translation>Aucun transfert de fichiers en cours.</translation>
        </message>
        <message>
            <source>Aborting file transfer...</source>
            <comment>2208</comment>
            <translation>Interruption du transfert de fichiers...</translation>
        </message>
        <message>
            <source>Exiting server mode...</source>
            <comment>2209</comment>
            <translation>Sortie du mode serveur...</translation>
        </message>
        <message>
            <source>Characters will be converted from %s characters to host characters.</source>
            <comment>12201</comment>
            <translation>Les caractères seront convertis des caractères %s en caractères de l'hôte.</translation>
        </message>
        <message>
            <source>Characters will not be converted.</source>
            <comment>12202</comment>
            <translation>Les caractères ne seront pas convertis.</translation>
        </message>
        <message>
            <source>%s %d of %d</source>
            <comment>30000</comment>
            <translation>%s %d sur %d</translation>
        </message>
        <message>
            <source>%d of %d characters %s</source>
            <comment>30001</comment>
            <translation>%d caractères sur %d %s</translation>
        </message>
        <message>
            <source>%d total retries, %d consecutive</source>
            <comment>30002</comment>
            <translation>%d tentatives au total, %d consécutives</translation>
        </message>
        <message>
            <source>Approximately %d minute(s) remaining</source>
            <comment>30003</comment>
            <translation>Environ %d minute(s) restante(s)</translation>
        </message>
        <message>
            <source>Approximately %d second(s) remaining</source>
            <comment>30004</comment>
            <translation>Environ %d seconde(s) restante(s)</translation>
        </message>
        <message>
            <source>Current throughput is %d characters/second</source>
            <comment>30005</comment>
            <translation>Débit actuel : %d caractères/seconde</translation>
        </message>
        <message>
            <source>%d characters received</source>
            <comment>30006</comment>
            <translation>%d caractères reçus</translation>
        </message>
        <message>
            <source>Aborting...</source>
            <comment>30007</comment>
            <translation>Interruption...</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <comment>59144</comment>
            <translation>Attente...</translation>
        </message>
        <message>
            <source>Sending...</source>
            <comment>59145</comment>
            <translation>Envoi...</translation>
        </message>
        <message>
            <source>Receiving...</source>
            <comment>59146</comment>
            <translation>Réception...</translation>
        </message>
        <message>
            <source>Send</source>
            <comment>59148</comment>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Receive</source>
            <comment>59149</comment>
            <translation>Recevoir</translation>
        </message>
        <message>
            <source>All Files|*.*|Text Files|*.txt||</source>
            <comment>59150</comment>
            <translation>Tous les fichiers|*.*|Fichiers texte|*.txt||</translation>
        </message>
        <message>
            <source>Choose the file or folder that receives the host's file.</source>
            <comment>59153</comment>
            <translation>Choisissez le fichier ou le dossier qui reçoit le fichier de l'hôte.</translation>
        </message>
        <message>
            <source>Choose the files to send to the host.</source>
            <comment>59154</comment>
            <translation>Choisissez les fichiers à envoyer à l'hôte.</translation>
        </message>
        <message>
            <source>Current File -  </source>
            <comment>59157</comment>
            <translation>Fichier actuel -  </translation>
        </message>
        <message>
            <source>sent</source>
            <comment>59158</comment>
            <translation>envoyés</translation>
        </message>
        <message>
            <source>received</source>
            <comment>59160</comment>
            <translation>reçus</translation>
        </message>
        <message>
            <source>Sending file</source>
            <comment>59170</comment>
            <translation>Envoi du fichier</translation>
        </message>
        <message>
            <source>Receiving file</source>
            <comment>59171</comment>
            <translation>Réception du fichier</translation>
        </message>
        <message>
            <source>-Use host file name-</source>
            <comment>59181</comment>
            <translation>-Utiliser le nom du fichier de l'hôte-</translation>
        </message>
        <message>
            <source>This file already exists.
Replace existing file?</source>
            <comment>59182</comment>
            <translation>Ce fichier existe déjà.
Remplacer le fichier existant ?</translation>
        </message>
        <message>
            <source>File Transfer</source>
            <comment>59183</comment>
            <translation>Transfert de fichiers</translation>
        </message>
        <message>
            <source>Must provide local filename.</source>
            <comment>59184</comment>
            <translation>Un nom de fichier local doit être indiqué.</translation>
        </message>
    </context>
</TS>
