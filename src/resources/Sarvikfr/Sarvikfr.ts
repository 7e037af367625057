<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>TransferMethod\IND$FILE</name>
        <message>
            <source>IND$FILE Transfer Status</source>
            <comment>115</comment>
            <translation>État du transfert IND$FILE</translation>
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
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>1012</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Propriétés...</translation>
        </message>
        <message>
            <source>IND$FILE &amp;Properties...</source>
            <comment>2005</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Propriétés &amp;IND$FILE...</translation>
        </message>
        <message>
            <source>&amp;Send Files using IND$FILE...	Alt+S</source>
            <comment>2010</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Envoyer des fichiers avec IND$FILE...	Alt+S</translation>
        </message>
        <message>
            <source>&amp;Receive Files using IND$FILE...	Alt+G</source>
            <comment>2011</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Recevoir des fichiers avec IND$FILE...	Alt+G</translation>
        </message>
        <message>
            <source>IND$FILE Send</source>
            <comment>2012</comment>
            <translation>Envoi IND$FILE</translation>
        </message>
        <message>
            <source>IND$FILE Receive</source>
            <comment>2013</comment>
            <translation>Réception IND$FILE</translation>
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
            <translation>Binaire</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>2019</comment>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Fixed</source>
            <comment>2020</comment>
            <translation>Fixe</translation>
        </message>
        <message>
            <source>Variable</source>
            <comment>2021</comment>
            <translation>Variable</translation>
        </message>
        <message>
            <source>Undefined</source>
            <comment>2022</comment>
            <translation>Non défini</translation>
        </message>
        <message>
            <source>None</source>
            <comment>2023</comment>
            <translation>Aucune</translation>
        </message>
        <message>
            <source>Cylinders</source>
            <comment>2024</comment>
            <translation>Cylindres</translation>
        </message>
        <message>
            <source>Tracks</source>
            <comment>2025</comment>
            <translation>Pistes</translation>
        </message>
        <message>
            <source>Blocks</source>
            <comment>2026</comment>
            <translation>Blocs</translation>
        </message>
        <message>
            <source>ANSI</source>
            <comment>2027</comment>
            <translation>ANSI</translation>
        </message>
        <message>
            <source>Receive options</source>
            <comment>2028</comment>
            <translation>Options de réception</translation>
        </message>
        <message>
            <source>Send options</source>
            <comment>2029</comment>
            <translation>Options d'envoi</translation>
        </message>
        <message>
            <source>Too many retries, file transfer stopped.</source>
            <comment>2030</comment>
            <translation>Trop de tentatives, le transfert de fichiers est arrêté.</translation>
        </message>
        <message>
            <source>IND$FILE Transfer Error</source>
            <comment>2031</comment>
            <translation>Erreur de transfert IND$FILE</translation>
        </message>
        <message>
            <source>-Use local file name-</source>
            <comment>2032</comment>
            <translation>-Utiliser le nom du fichier local-</translation>
        </message>
        <message>
            <source>Make sure the session is at the host command prompt, then choose the files to send and the host file name.</source>
            <comment>2033</comment>
            <translation>Vérifiez que la session est à l'invite de commande de l'hôte, puis choisissez les fichiers à envoyer et le nom du fichier de l'hôte.</translation>
        </message>
        <message>
            <source>Make sure the session is at the host command prompt, then give the host file and where it goes.</source>
            <comment>2034</comment>
            <translation>Vérifiez que la session est à l'invite de commande de l'hôte, puis indiquez le fichier de l'hôte et sa destination.</translation>
        </message>
        <message>
            <source>Must provide a host filename.</source>
            <comment>2035</comment>
            <translation>Un nom de fichier de l'hôte doit être indiqué.</translation>
        </message>
        <message>
            <source>The file name is too long:
%s</source>
            <comment>2036</comment>
            <translation>Le nom du fichier est trop long :
%s</translation>
        </message>
        <message>
            <source>The host file name made from this file name cannot be used in a host command:
%s
Give the host file name yourself.</source>
            <comment>2037</comment>
            <translation>Le nom de fichier de l'hôte tiré de ce nom ne peut pas servir dans une commande de l'hôte :
%s
Indiquez vous-même le nom du fichier de l'hôte.</translation>
        </message>
        <message>
            <source>IND$FILE Properties</source>
            <comment>2040</comment>
            <translation>Propriétés IND$FILE</translation>
        </message>
        <message>
            <source>TSO Properties</source>
            <comment>2041</comment>
            <translation>Propriétés TSO</translation>
        </message>
        <message>
            <source>&amp;Host environment:</source>
            <comment>2042</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Environnement de l'hôte :</translation>
        </message>
        <message>
            <source>&amp;Record format:</source>
            <comment>2043</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Fo&amp;rmat d'enregistrement :</translation>
        </message>
        <message>
            <source>&amp;Logical record length:</source>
            <comment>2044</comment>
            <extracomment>group: Properties dialog; TSO dialog</extracomment>
            <translation>&amp;Longueur logique d'enregistrement :</translation>
        </message>
        <message>
            <source>&amp;File format:</source>
            <comment>2045</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Format de &amp;fichier :</translation>
        </message>
        <message>
            <source>&amp;Enable CR/LF handling</source>
            <comment>2046</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Activer le traitement CR/LF</translation>
        </message>
        <message>
            <source>&amp;Overwrite existing files without prompting</source>
            <comment>2047</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Remplacer les fichiers existants &amp;sans confirmation</translation>
        </message>
        <message>
            <source>Pac&amp;ket size:</source>
            <comment>2048</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Taille des pa&amp;quets :</translation>
        </message>
        <message>
            <source>Start-&amp;up time-out:</source>
            <comment>2049</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Délai de &amp;démarrage :</translation>
        </message>
        <message>
            <source>Res&amp;ponse time-out:</source>
            <comment>2050</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Délai de ré&amp;ponse :</translation>
        </message>
        <message>
            <source>&amp;Consecutive retries:</source>
            <comment>2051</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Tentatives &amp;consécutives :</translation>
        </message>
        <message>
            <source>&amp;Maximum number of retries:</source>
            <comment>2052</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Nombre &amp;maximal de tentatives :</translation>
        </message>
        <message>
            <source>Additional &amp;IND$FILE commands:</source>
            <comment>2053</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Commandes &amp;IND$FILE supplémentaires :</translation>
        </message>
        <message>
            <source>Sho&amp;w host command on transfer dialog</source>
            <comment>2054</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Affic&amp;her la commande de l'hôte dans la boîte de transfert</translation>
        </message>
        <message>
            <source>&amp;TSO Properties...</source>
            <comment>2055</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Propriétés &amp;TSO...</translation>
        </message>
        <message>
            <source>&amp;Block size:</source>
            <comment>2056</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Taille de &amp;bloc :</translation>
        </message>
        <message>
            <source>&amp;Allocation units:</source>
            <comment>2057</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>&amp;Unités d'allocation :</translation>
        </message>
        <message>
            <source>&amp;Primary quantity:</source>
            <comment>2058</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Quantité &amp;primaire :</translation>
        </message>
        <message>
            <source>&amp;Secondary quantity:</source>
            <comment>2059</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Quantité &amp;secondaire :</translation>
        </message>
        <message>
            <source>A&amp;verage block size:</source>
            <comment>2060</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Taille &amp;moyenne des blocs :</translation>
        </message>
        <message>
            <source>Host file</source>
            <comment>2061</comment>
            <translation>Fichier de l'hôte</translation>
        </message>
        <message>
            <source>&amp;Host file name:</source>
            <comment>2062</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>Nom du fichier de l'&amp;hôte :</translation>
        </message>
        <message>
            <source>Pa&amp;ssword:</source>
            <comment>2063</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>Mot de pa&amp;sse :</translation>
        </message>
        <message>
            <source>Host command:</source>
            <comment>2064</comment>
            <translation>Commande de l'hôte :</translation>
        </message>
        <message>
            <source>K bytes</source>
            <comment>2065</comment>
            <translation>Ko</translation>
        </message>
        <message>
            <source>seconds</source>
            <comment>2066</comment>
            <translation>secondes</translation>
        </message>
        <message>
            <source>bytes</source>
            <comment>2067</comment>
            <translation>octets</translation>
        </message>
        <message>
            <source>Enter a number from %d to %d.</source>
            <comment>2068</comment>
            <translation>Entrez un nombre de %d à %d.</translation>
        </message>
        <message>
            <source>&amp;Abort</source>
            <comment>2114</comment>
            <translation>&amp;Interrompre</translation>
        </message>
        <message>
            <source>orlisk.hlp</source>
            <comment>5119</comment>
            <translation>orlisk.hlp</translation>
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
