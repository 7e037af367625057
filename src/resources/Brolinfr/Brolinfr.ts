<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>Personality\FTP</name>
        <message>
            <source>Transfer File</source>
            <comment>510</comment>
            <translation>Transférer le fichier</translation>
        </message>
        <message>
            <source>from</source>
            <comment>511</comment>
            <translation>depuis</translation>
        </message>
        <message>
            <source>to</source>
            <comment>512</comment>
            <translation>vers</translation>
        </message>
        <message>
            <source>Error copying "%s" %s host</source>
            <comment>513</comment>
            <translation>Erreur lors de la copie de "%s" %s l'hôte</translation>
        </message>
        <message>
            <source>Transfer error</source>
            <comment>514</comment>
            <translation>Erreur de transfert</translation>
        </message>
        <message>
            <source>File %d of %d (%s) : </source>
            <comment>515</comment>
            <translation>Fichier %d sur %d (%s) : </translation>
        </message>
        <message>
            <source>received</source>
            <comment>516</comment>
            <translation>reçus</translation>
        </message>
        <message>
            <source>sent</source>
            <comment>517</comment>
            <translation>envoyés</translation>
        </message>
        <message>
            <source>%lld of %lld bytes %s</source>
            <comment>518</comment>
            <translation>%lld octets sur %lld %s</translation>
        </message>
        <message>
            <source>%lld bytes %s</source>
            <comment>519</comment>
            <translation>%lld octets %s</translation>
        </message>
        <message>
            <source>%lld bytes received...</source>
            <comment>520</comment>
            <translation>%lld octets reçus...</translation>
        </message>
        <message>
            <source>Rename %s File</source>
            <comment>521</comment>
            <translation>Renommer le fichier (%s)</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <comment>522</comment>
            <translation>Changer de dossier</translation>
        </message>
        <message>
            <source>Create Folder</source>
            <comment>523</comment>
            <translation>Créer un dossier</translation>
        </message>
        <message>
            <source>Disconnect current connection?</source>
            <comment>524</comment>
            <translation>Déconnecter la connexion actuelle ?</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <comment>525</comment>
            <translation>Déconnexion</translation>
        </message>
        <message>
            <source>Remote not responding; ABORT in %d seconds</source>
            <comment>526</comment>
            <translation>L'hôte distant ne répond pas ; INTERRUPTION dans %d secondes</translation>
        </message>
        <message>
            <source>%d host files selected</source>
            <comment>527</comment>
            <translation>%d fichiers de l'hôte sélectionnés</translation>
        </message>
        <message>
            <source>%d local files selected</source>
            <comment>528</comment>
            <translation>%d fichiers locaux sélectionnés</translation>
        </message>
        <message>
            <source> (%lld bytes)</source>
            <comment>529</comment>
            <translation> (%lld octets)</translation>
        </message>
        <message>
            <source>No Host Name specified</source>
            <comment>539</comment>
            <translation>Aucun nom d'hôte indiqué</translation>
        </message>
        <message>
            <source>No User Name specified</source>
            <comment>540</comment>
            <translation>Aucun nom d'utilisateur indiqué</translation>
        </message>
        <message>
            <source>Remove entry "%s"?</source>
            <comment>542</comment>
            <translation>Supprimer l'entrée "%s" ?</translation>
        </message>
        <message>
            <source>Remove entry</source>
            <comment>543</comment>
            <translation>Supprimer l'entrée</translation>
        </message>
        <message>
            <source>Host properties for </source>
            <comment>544</comment>
            <translation>Propriétés de l'hôte pour </translation>
        </message>
        <message>
            <source>Error changing to local dir:
</source>
            <comment>545</comment>
            <translation>Erreur lors du changement de dossier local :
</translation>
        </message>
        <message>
            <source>Change Directory Error</source>
            <comment>546</comment>
            <translation>Erreur de changement de dossier</translation>
        </message>
        <message>
            <source>Folder does not exist</source>
            <comment>547</comment>
            <translation>Le dossier n'existe pas</translation>
        </message>
        <message>
            <source>Unable to change drive</source>
            <comment>548</comment>
            <translation>Impossible de changer de lecteur</translation>
        </message>
        <message>
            <source>Drive error</source>
            <comment>550</comment>
            <translation>Erreur de lecteur</translation>
        </message>
        <message>
            <source>Operation in progress.  Please wait.</source>
            <comment>551</comment>
            <translation>Opération en cours.  Veuillez patienter.</translation>
        </message>
        <message>
            <source>FTP Busy</source>
            <comment>552</comment>
            <translation>FTP occupé</translation>
        </message>
        <message>
            <source>Reading: %d files, %d directories ...</source>
            <comment>553</comment>
            <translation>Lecture : %d fichiers, %d dossiers ...</translation>
        </message>
        <message>
            <source>  [retry count = %d]</source>
            <comment>554</comment>
            <translation>  [nombre de tentatives = %d]</translation>
        </message>
        <message>
            <source>Connection closed by host.</source>
            <comment>555</comment>
            <translation>Connexion fermée par l'hôte.</translation>
        </message>
        <message>
            <source>Host Disconnect</source>
            <comment>556</comment>
            <translation>Déconnexion par l'hôte</translation>
        </message>
        <message>
            <source>Host Error</source>
            <comment>557</comment>
            <translation>Erreur de l'hôte</translation>
        </message>
        <message>
            <source>Socket Error</source>
            <comment>558</comment>
            <translation>Erreur de socket</translation>
        </message>
        <message>
            <source>Copy File Error</source>
            <comment>559</comment>
            <translation>Erreur de copie de fichier</translation>
        </message>
        <message>
            <source>File error %d</source>
            <comment>560</comment>
            <translation>Erreur de fichier %d</translation>
        </message>
        <message>
            <source>File not found</source>
            <comment>561</comment>
            <translation>Fichier introuvable</translation>
        </message>
        <message>
            <source>Path not found</source>
            <comment>562</comment>
            <translation>Chemin introuvable</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <comment>563</comment>
            <translation>Trop de fichiers ouverts</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>564</comment>
            <translation>Accès refusé</translation>
        </message>
        <message>
            <source>File already exists</source>
            <comment>565</comment>
            <translation>Le fichier existe déjà</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <comment>566</comment>
            <translation>Fichier non valide</translation>
        </message>
        <message>
            <source>Corrupt file</source>
            <comment>567</comment>
            <translation>Fichier endommagé</translation>
        </message>
        <message>
            <source>Connected to %s</source>
            <comment>570</comment>
            <translation>Connecté à %s</translation>
        </message>
        <message>
            <source>No connection</source>
            <comment>571</comment>
            <translation>Aucune connexion</translation>
        </message>
        <message>
            <source>Resolving host address: </source>
            <comment>572</comment>
            <translation>Résolution de l'adresse de l'hôte : </translation>
        </message>
        <message>
            <source>Attempting connection to </source>
            <comment>573</comment>
            <translation>Tentative de connexion à </translation>
        </message>
        <message>
            <source>Aborting operation</source>
            <comment>574</comment>
            <translation>Interruption de l'opération</translation>
        </message>
        <message>
            <source>Aborting connection attempt</source>
            <comment>575</comment>
            <translation>Interruption de la tentative de connexion</translation>
        </message>
        <message>
            <source>Connected: waiting for reply</source>
            <comment>576</comment>
            <translation>Connecté : attente de la réponse</translation>
        </message>
        <message>
            <source>Sent user name: waiting for reply</source>
            <comment>577</comment>
            <translation>Nom d'utilisateur envoyé : attente de la réponse</translation>
        </message>
        <message>
            <source>Sent password: waiting for reply</source>
            <comment>578</comment>
            <translation>Mot de passe envoyé : attente de la réponse</translation>
        </message>
        <message>
            <source>Sent account: waiting for reply</source>
            <comment>579</comment>
            <translation>Compte envoyé : attente de la réponse</translation>
        </message>
        <message>
            <source>Determining host type</source>
            <comment>580</comment>
            <translation>Détermination du type d'hôte</translation>
        </message>
        <message>
            <source>Changing host dir</source>
            <comment>581</comment>
            <translation>Changement de dossier sur l'hôte</translation>
        </message>
        <message>
            <source>Making host dir</source>
            <comment>582</comment>
            <translation>Création d'un dossier sur l'hôte</translation>
        </message>
        <message>
            <source>Removing host dir</source>
            <comment>583</comment>
            <translation>Suppression d'un dossier sur l'hôte</translation>
        </message>
        <message>
            <source>Getting current host dir</source>
            <comment>584</comment>
            <translation>Lecture du dossier actuel de l'hôte</translation>
        </message>
        <message>
            <source>Deleting file</source>
            <comment>585</comment>
            <translation>Suppression du fichier</translation>
        </message>
        <message>
            <source>Renaming file</source>
            <comment>586</comment>
            <translation>Renommage du fichier</translation>
        </message>
        <message>
            <source>Renaming file</source>
            <comment>587</comment>
            <translation>Renommage du fichier</translation>
        </message>
        <message>
            <source>Setting transfer mode</source>
            <comment>588</comment>
            <translation>Réglage du mode de transfert</translation>
        </message>
        <message>
            <source>Opening data channel</source>
            <comment>590</comment>
            <translation>Ouverture du canal de données</translation>
        </message>
        <message>
            <source>Sending FTP command</source>
            <comment>591</comment>
            <translation>Envoi de la commande FTP</translation>
        </message>
        <message>
            <source>Getting host directory list</source>
            <comment>592</comment>
            <translation>Lecture de la liste des dossiers de l'hôte</translation>
        </message>
        <message>
            <source>Receiving file from host</source>
            <comment>593</comment>
            <translation>Réception du fichier depuis l'hôte</translation>
        </message>
        <message>
            <source>Sending file to host</source>
            <comment>594</comment>
            <translation>Envoi du fichier vers l'hôte</translation>
        </message>
        <message>
            <source>The host rejected your logon request.
The text reply received from the host is shown in the window.</source>
            <comment>601</comment>
            <translation>L'hôte a refusé votre demande de connexion.
La réponse de l'hôte est affichée dans la fenêtre.</translation>
        </message>
        <message>
            <source>File %s exists.  Overwrite?</source>
            <comment>610</comment>
            <translation>Le fichier %s existe.  Le remplacer ?</translation>
        </message>
        <message>
            <source>Overwrite file</source>
            <comment>611</comment>
            <translation>Remplacer le fichier</translation>
        </message>
        <message>
            <source>Cannot change directories while a transfer is in progress.</source>
            <comment>612</comment>
            <translation>Impossible de changer de dossier pendant un transfert.</translation>
        </message>
        <message>
            <source>Change Directory error</source>
            <comment>613</comment>
            <translation>Erreur de changement de dossier</translation>
        </message>
        <message>
            <source>Unable to create the new folder.</source>
            <comment>614</comment>
            <translation>Impossible de créer le nouveau dossier.</translation>
        </message>
        <message>
            <source>Make Directory error</source>
            <comment>615</comment>
            <translation>Erreur de création de dossier</translation>
        </message>
        <message>
            <source>The settings in %s have changed.&#13;
&#13;
Do you want to save the changes?</source>
            <comment>616</comment>
            <translation>Les paramètres de %s ont été modifiés.&#13;
&#13;
Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>Disk full</source>
            <comment>617</comment>
            <translation>Disque plein</translation>
        </message>
        <message>
            <source>FTP file transfer session</source>
            <comment>947</comment>
            <translation>Session de transfert de fichiers FTP</translation>
        </message>
        <message>
            <source>&amp;Current name:</source>
            <comment>1403</comment>
            <extracomment>group: Rename dialog</extracomment>
            <translation>Nom &amp;actuel :</translation>
        </message>
        <message>
            <source>&amp;Local</source>
            <comment>1404</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Local</translation>
        </message>
        <message>
            <source>&amp;Translate international characters</source>
            <comment>1405</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Convertir les caractères internationaux</translation>
        </message>
        <message>
            <source>&amp;Password:</source>
            <comment>4003</comment>
            <translation>&amp;Mot de passe :</translation>
        </message>
        <message>
            <source>&amp;New name:</source>
            <comment>4107</comment>
            <extracomment>group: Rename dialog</extracomment>
            <translation>&amp;Nouveau nom :</translation>
        </message>
        <message>
            <source>&amp;Host</source>
            <comment>4108</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Hôte</translation>
        </message>
        <message>
            <source>&amp;Refresh host file list automatically</source>
            <comment>4109</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Actualiser automatiquement la liste des fichiers de l'hôte</translation>
        </message>
        <message>
            <source>&amp;Folder:</source>
            <comment>4111</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Dossier :</translation>
        </message>
        <message>
            <source>Abort &amp;immediately</source>
            <comment>4115</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Interrompre &amp;immédiatement</translation>
        </message>
        <message>
            <source>&amp;Delay</source>
            <comment>4116</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Att&amp;endre</translation>
        </message>
        <message>
            <source>seconds before aborting</source>
            <comment>4117</comment>
            <translation>secondes avant l'interruption</translation>
        </message>
        <message>
            <source>Rename File</source>
            <comment>4138</comment>
            <translation>Renommer le fichier</translation>
        </message>
        <message>
            <source>Enter Password</source>
            <comment>4159</comment>
            <translation>Saisir le mot de passe</translation>
        </message>
        <message>
            <source>Re&amp;naming files</source>
            <comment>4171</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Re&amp;nommage de fichiers</translation>
        </message>
        <message>
            <source>Dis&amp;play timeout dialog</source>
            <comment>4210</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Afficher la boîte de &amp;délai dépassé</translation>
        </message>
        <message>
            <source>&amp;Deleting files</source>
            <comment>4211</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>&amp;Suppression de fichiers</translation>
        </message>
        <message>
            <source>Automatically retry &amp;failed logon</source>
            <comment>4212</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Réessayer automatiquement une connexion échouée</translation>
        </message>
        <message>
            <source>Re&amp;moving folders</source>
            <comment>4214</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Suppression de &amp;dossiers</translation>
        </message>
        <message>
            <source>&amp;Host type:</source>
            <comment>4215</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Type d'&amp;hôte :</translation>
        </message>
        <message>
            <source>&amp;Transferring files</source>
            <comment>4216</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>&amp;Transfert de fichiers</translation>
        </message>
        <message>
            <source>Determine &amp;automatically</source>
            <comment>4217</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Déterminer au&amp;tomatiquement</translation>
        </message>
        <message>
            <source>&amp;Replacing existing files</source>
            <comment>4218</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>&amp;Remplacement de fichiers existants</translation>
        </message>
        <message>
            <source>Host Properties</source>
            <comment>4312</comment>
            <translation>Propriétés de l'hôte</translation>
        </message>
        <message>
            <source>Waiting for Host</source>
            <comment>4313</comment>
            <translation>Attente de l'hôte</translation>
        </message>
        <message>
            <source>The FTP host has not finished responding to your request.

 You can abort the current command or keep waiting for awhile.</source>
            <comment>4314</comment>
            <translation>L'hôte FTP n'a pas fini de répondre à votre demande.

 Vous pouvez interrompre la commande en cours ou attendre encore un moment.</translation>
        </message>
        <message>
            <source>Time until automatic abort:</source>
            <comment>4315</comment>
            <translation>Temps restant avant l'interruption automatique :</translation>
        </message>
        <message>
            <source>seconds</source>
            <comment>4316</comment>
            <translation>secondes</translation>
        </message>
        <message>
            <source>&amp;Abort Now</source>
            <comment>4317</comment>
            <extracomment>group: Waiting dialog</extracomment>
            <translation>&amp;Interrompre maintenant</translation>
        </message>
        <message>
            <source>&amp;Don't Abort</source>
            <comment>4318</comment>
            <extracomment>group: Waiting dialog</extracomment>
            <translation>&amp;Ne pas interrompre</translation>
        </message>
        <message>
            <source>Confirmation</source>
            <comment>4319</comment>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>FTP Logon</source>
            <comment>4811</comment>
            <translation>Connexion FTP</translation>
        </message>
        <message>
            <source>Host</source>
            <comment>5100</comment>
            <translation>Hôte</translation>
        </message>
        <message>
            <source>Local</source>
            <comment>5101</comment>
            <translation>Local</translation>
        </message>
        <message>
            <source>Remove %s folder "%s"?</source>
            <comment>5102</comment>
            <translation>%s : supprimer le dossier "%s" ?</translation>
        </message>
        <message>
            <source>Remove %s Folder</source>
            <comment>5103</comment>
            <translation>Supprimer le dossier (%s)</translation>
        </message>
        <message>
            <source>Delete %s file "%s"?</source>
            <comment>5104</comment>
            <translation>%s : supprimer le fichier "%s" ?</translation>
        </message>
        <message>
            <source>Delete %s file</source>
            <comment>5105</comment>
            <translation>Supprimer le fichier (%s)</translation>
        </message>
        <message>
            <source>Error deleting "%s"</source>
            <comment>5106</comment>
            <translation>Erreur lors de la suppression de "%s"</translation>
        </message>
        <message>
            <source>Delete error</source>
            <comment>5107</comment>
            <translation>Erreur de suppression</translation>
        </message>
        <message>
            <source>Transfer file "%s" %s host?</source>
            <comment>5108</comment>
            <translation>Transférer le fichier "%s" %s l'hôte ?</translation>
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
            <translation>Modifie les propriétés de l'hôte actuel
Propriétés de l'hôte</translation>
        </message>
        <message>
            <source>Remove the Selected Folder
Remove Folder</source>
            <comment>22304</comment>
            <translation>Supprime le dossier sélectionné
Supprimer le dossier</translation>
        </message>
        <message>
            <source>Transfer Selected File(s)
Transfer File(s)</source>
            <comment>22306</comment>
            <translation>Transfère les fichiers sélectionnés
Transférer les fichiers</translation>
        </message>
        <message>
            <source>Log On to Another FTP Host
Connect to Another Host</source>
            <comment>22315</comment>
            <translation>Ouvre une session sur un autre hôte FTP
Se connecter à un autre hôte</translation>
        </message>
        <message>
            <source>Delete the Selected File(s)
Delete File(s)</source>
            <comment>22317</comment>
            <translation>Supprime les fichiers sélectionnés
Supprimer les fichiers</translation>
        </message>
        <message>
            <source>Create a New Folder
Create Folder</source>
            <comment>22318</comment>
            <translation>Crée un nouveau dossier
Créer un dossier</translation>
        </message>
        <message>
            <source>Rename the Selected File
Rename File</source>
            <comment>22319</comment>
            <translation>Renomme le fichier sélectionné
Renommer le fichier</translation>
        </message>
        <message>
            <source>Choose the Questions to Ask
Confirmation</source>
            <comment>22325</comment>
            <translation>Choisit les questions à poser
Confirmation</translation>
        </message>
        <message>
            <source>Loc&amp;al files:</source>
            <comment>22326</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Fichiers locau&amp;x :</translation>
        </message>
        <message>
            <source>Ho&amp;st files:</source>
            <comment>22327</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Fichiers de l'hô&amp;te :</translation>
        </message>
        <message>
            <source>Refresh the Local and Host File Lists
Refresh</source>
            <comment>22328</comment>
            <translation>Actualise les listes de fichiers locaux et de l'hôte
Actualiser</translation>
        </message>
        <message>
            <source>&amp;Local folder:</source>
            <comment>22329</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Dossier &amp;local :</translation>
        </message>
        <message>
            <source>H&amp;ost folder:</source>
            <comment>22330</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Dossier de l'&amp;hôte :</translation>
        </message>
        <message>
            <source>D&amp;rives:</source>
            <comment>22332</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Lecteu&amp;rs :</translation>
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
            <translation>Transfère les fichiers en mode texte
Mode texte</translation>
        </message>
        <message>
            <source>Transfer Files as Binary
Binary Mode</source>
            <comment>22343</comment>
            <translation>Transfère les fichiers en mode binaire
Mode binaire</translation>
        </message>
        <message>
            <source>Show the Local and Host Files
Drag and Drop Mode</source>
            <comment>22345</comment>
            <translation>Affiche les fichiers locaux et ceux de l'hôte
Mode glisser-déposer</translation>
        </message>
        <message>
            <source>View the Selected File(s)
View File</source>
            <comment>22346</comment>
            <translation>Affiche les fichiers sélectionnés
Afficher le fichier</translation>
        </message>
        <message>
            <source>Change the Current Folder
Change Folder</source>
            <comment>22348</comment>
            <translation>Change le dossier actuel
Changer de dossier</translation>
        </message>
        <message>
            <source>Copy the Selection to the Clipboard
Copy</source>
            <comment>22349</comment>
            <translation>Copie la sélection dans le Presse-papiers
Copier</translation>
        </message>
        <message>
            <source>Copy the Selection to a File
Copy to File</source>
            <comment>22350</comment>
            <translation>Copie la sélection dans un fichier
Copier dans un fichier</translation>
        </message>
        <message>
            <source>Select the Whole Log
Select All</source>
            <comment>22351</comment>
            <translation>Sélectionne tout le journal
Tout sélectionner</translation>
        </message>
        <message>
            <source>Decide Text or Binary for Each File
Auto-Sense Mode</source>
            <comment>22441</comment>
            <translation>Choisit texte ou binaire pour chaque fichier
Détection automatique</translation>
        </message>
        <message>
            <source>Type FTP Commands
Command Mode</source>
            <comment>22444</comment>
            <translation>Saisir des commandes FTP
Mode commande</translation>
        </message>
        <message>
            <source>Show the FTP Help
Help Topics</source>
            <comment>24714</comment>
            <translation>Affiche l'aide FTP
Rubriques d'aide</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>30001</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <comment>30002</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>&amp;Actions</source>
            <comment>30003</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>A&amp;ctions</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>30004</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>30005</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>30006</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>30007</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>30008</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Transfer</source>
            <comment>30101</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Transférer</translation>
        </message>
        <message>
            <source>&amp;Rename...</source>
            <comment>30102</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Renommer...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <comment>30103</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Supprimer</translation>
        </message>
        <message>
            <source>&amp;View...</source>
            <comment>30104</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Afficher...</translation>
        </message>
        <message>
            <source>C&amp;hange Folder...</source>
            <comment>30105</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Changer de dossier...</translation>
        </message>
        <message>
            <source>&amp;Create Folder...</source>
            <comment>30106</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Cré&amp;er un dossier...</translation>
        </message>
        <message>
            <source>Re&amp;move Folder</source>
            <comment>30107</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Su&amp;pprimer le dossier</translation>
        </message>
        <message>
            <source>&amp;Drag and Drop Mode</source>
            <comment>30108</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Mode &amp;glisser-déposer</translation>
        </message>
        <message>
            <source>&amp;Command Mode</source>
            <comment>30109</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Mode &amp;commande</translation>
        </message>
        <message>
            <source>&amp;Text Mode</source>
            <comment>30110</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Mode &amp;texte</translation>
        </message>
        <message>
            <source>&amp;Binary Mode</source>
            <comment>30111</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Mode &amp;binaire</translation>
        </message>
        <message>
            <source>&amp;Auto-Sense Mode</source>
            <comment>30112</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Détection &amp;automatique</translation>
        </message>
        <message>
            <source>Co&amp;nfirmation...</source>
            <comment>30113</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Co&amp;nfirmation...</translation>
        </message>
        <message>
            <source>&amp;Host Properties...</source>
            <comment>30114</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Propriétés de l'hôte...</translation>
        </message>
        <message>
            <source>&amp;Connect to Another Host...</source>
            <comment>30115</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Se connecter à un autre &amp;hôte...</translation>
        </message>
        <message>
            <source>&amp;Refresh</source>
            <comment>30116</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Actualise&amp;r</translation>
        </message>
        <message>
            <source>&amp;Abort Operation</source>
            <comment>30117</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Interrompre l'opération</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <comment>30118</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>&amp;Copier</translation>
        </message>
        <message>
            <source>Copy to &amp;File...</source>
            <comment>30119</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>Copier dans un &amp;fichier...</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <comment>30120</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>&amp;Tout sélectionner</translation>
        </message>
        <message>
            <source>&amp;Help Topics</source>
            <comment>30121</comment>
            <translation>&amp;Rubriques d'aide</translation>
        </message>
        <message>
            <source>Choose the Language of Menus, Dialogs and Messages
Language</source>
            <comment>32795</comment>
            <translation>Choisit la langue des menus, boîtes de dialogue et messages
Langue</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>30122</comment>
            <translation>&amp;Langue...</translation>
        </message>
        <message>
            <source>&amp;Anonymous</source>
            <comment>32301</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Anonyme</translation>
        </message>
        <message>
            <source>Accoun&amp;t:</source>
            <comment>32302</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Co&amp;mpte :</translation>
        </message>
        <message>
            <source>&amp;Save Password and Account for this FTP Host</source>
            <comment>32304</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Enregistrer le mot de passe et le compte pour cet hôte FTP</translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <comment>32313</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>P&amp;ropriétés...</translation>
        </message>
        <message>
            <source>Pass&amp;word:</source>
            <comment>32315</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Mot de pa&amp;sse :</translation>
        </message>
        <message>
            <source>&amp;Profile:</source>
            <comment>32316</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Profil :</translation>
        </message>
        <message>
            <source>&amp;User name:</source>
            <comment>32317</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Nom d'&amp;utilisateur :</translation>
        </message>
        <message>
            <source>&amp;Host name:</source>
            <comment>32318</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Nom de l'&amp;hôte :</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <comment>32319</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Connexion</translation>
        </message>
        <message>
            <source>&amp;Local folder:</source>
            <comment>32320</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Dossier &amp;local :</translation>
        </message>
        <message>
            <source>&amp;New Profile</source>
            <comment>32321</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Nouveau profil</translation>
        </message>
        <message>
            <source>&amp;Delete Profile</source>
            <comment>32322</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Supprimer le pro&amp;fil</translation>
        </message>
        <message>
            <source>My email address</source>
            <comment>32323</comment>
            <translation>Mon adresse électronique</translation>
        </message>
        <message>
            <source>Abort the Current FTP Operation
Abort</source>
            <comment>32358</comment>
            <translation>Interrompt l'opération FTP en cours
Interrompre</translation>
        </message>
        <message>
            <source>Host &amp;folder:</source>
            <comment>32405</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Dossier de l'hôte :</translation>
        </message>
        <message>
            <source>Copy to File</source>
            <comment>32804</comment>
            <translation>Copier dans un fichier</translation>
        </message>
        <message>
            <source>All Files (*.*)|*.*|Text Files (*.TXT)|*.TXT||</source>
            <comment>32805</comment>
            <translation>Tous les fichiers (*.*)|*.*|Fichiers texte (*.TXT)|*.TXT||</translation>
        </message>
        <message>
            <source>View - %s</source>
            <comment>32806</comment>
            <translation>Afficher - %s</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 999.</source>
            <comment>32807</comment>
            <translation>Entrez un nombre entier compris entre 0 et 999.</translation>
        </message>
        <message>
            <source>A host profile cannot hold a comma.</source>
            <comment>32808</comment>
            <translation>Un profil d'hôte ne peut pas contenir de virgule.</translation>
        </message>
        <message>
            <source>A field of a host profile cannot be longer than 99 characters.</source>
            <comment>32809</comment>
            <translation>Un champ d'un profil d'hôte ne peut pas dépasser 99 caractères.</translation>
        </message>
        <message>
            <source>FTP &amp;Drag and Drop...	Alt+D</source>
            <comment>4016</comment>
            <translation>&amp;Glisser-déposer FTP...	Alt+D</translation>
        </message>
        <message>
            <source>FTP C&amp;ommand Mode..	Alt+Y</source>
            <comment>4017</comment>
            <translation>Mode &amp;commande FTP...	Alt+Y</translation>
        </message>
    </context>
</TS>
