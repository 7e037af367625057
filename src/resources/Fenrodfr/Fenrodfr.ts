<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>CommMethod\Modem</name>
        <message>
            <source>Modem Properties</source>
            <comment>511</comment>
            <translation>Propriétés du modem</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <comment>512</comment>
            <translation>Numéro de téléphone</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>513</comment>
            <translation>Options</translation>
        </message>
        <message>
            <source>Modem</source>
            <comment>514</comment>
            <translation>Modem</translation>
        </message>
        <message>
            <source>Modem connection</source>
            <comment>515</comment>
            <translation>Connexion par modem</translation>
        </message>
        <message>
            <source>&amp;Dial</source>
            <comment>516</comment>
            <translation>&amp;Composer</translation>
        </message>
        <message>
            <source>Modem &amp;Properties...	Alt+N</source>
            <comment>555</comment>
            <translation>&amp;Propriétés du modem...	Alt+N</translation>
        </message>
        <message>
            <source>There are no devices configured for Telephony use.
Would you like to run the Modem Control Panel to add a modem driver?
</source>
            <comment>556</comment>
            <translation>Aucun périphérique n'est configuré pour la téléphonie.
Voulez-vous lancer le panneau de configuration Modems pour ajouter un pilote de modem ?
</translation>
        </message>
        <message>
            <source>Line Unavailable</source>
            <comment>557</comment>
            <translation>Ligne non disponible</translation>
        </message>
        <message>
            <source>Line unnamed</source>
            <comment>558</comment>
            <translation>Ligne sans nom</translation>
        </message>
        <message>
            <source>Line Name is Empty</source>
            <comment>559</comment>
            <translation>Le nom de la ligne est vide</translation>
        </message>
        <message>
            <source>Attempt %lu of %lu</source>
            <comment>560</comment>
            <translation>Tentative %lu sur %lu</translation>
        </message>
        <message>
            <source>Wait for the credit card bong tone</source>
            <comment>561</comment>
            <translation>Attendre la tonalité de carte de crédit</translation>
        </message>
        <message>
            <source>Wait for the second dial tone</source>
            <comment>562</comment>
            <translation>Attendre la deuxième tonalité</translation>
        </message>
        <message>
            <source>Wait for the remote end to answer</source>
            <comment>563</comment>
            <translation>Attendre la réponse du correspondant</translation>
        </message>
        <message>
            <source>Press OK when you are ready to continue dialing</source>
            <comment>564</comment>
            <translation>Cliquez sur OK lorsque vous êtes prêt à poursuivre la numérotation</translation>
        </message>
        <message>
            <source>A change to the system configuration requires that all Telephony applications relinquish their use of Telephony before any can progress.  Some have not yet done so.
</source>
            <comment>565</comment>
            <translation>Une modification de la configuration du système exige que toutes les applications de téléphonie libèrent la téléphonie avant que l'une d'elles puisse continuer.  Certaines ne l'ont pas encore fait.
</translation>
        </message>
        <message>
            <source>This line doesn't support partial dialing</source>
            <comment>566</comment>
            <translation>Cette ligne ne prend pas en charge la numérotation partielle</translation>
        </message>
        <message>
            <source>Call was shut down</source>
            <comment>567</comment>
            <translation>L'appel a été interrompu</translation>
        </message>
        <message>
            <source>Line Ringing</source>
            <comment>568</comment>
            <translation>La ligne sonne</translation>
        </message>
        <message>
            <source>TAPI line configuration has changed.</source>
            <comment>569</comment>
            <translation>La configuration de la ligne TAPI a changé.</translation>
        </message>
        <message>
            <source>Line selected is now Out of Service.</source>
            <comment>570</comment>
            <translation>La ligne sélectionnée est maintenant hors service.</translation>
        </message>
        <message>
            <source>Line selected is now disconnected.</source>
            <comment>571</comment>
            <translation>La ligne sélectionnée est maintenant déconnectée.</translation>
        </message>
        <message>
            <source>Line selected is now out for maintenance.</source>
            <comment>572</comment>
            <translation>La ligne sélectionnée est maintenant en maintenance.</translation>
        </message>
        <message>
            <source>Dial Tone</source>
            <comment>573</comment>
            <translation>Tonalité</translation>
        </message>
        <message>
            <source>Dialing Call</source>
            <comment>574</comment>
            <translation>Numérotation en cours</translation>
        </message>
        <message>
            <source>Call is Proceeding</source>
            <comment>575</comment>
            <translation>Appel en cours</translation>
        </message>
        <message>
            <source>RingBack</source>
            <comment>576</comment>
            <translation>Retour d'appel</translation>
        </message>
        <message>
            <source>Line is busy</source>
            <comment>577</comment>
            <translation>La ligne est occupée</translation>
        </message>
        <message>
            <source>Line is idle</source>
            <comment>578</comment>
            <translation>La ligne est libre</translation>
        </message>
        <message>
            <source>Special Info, probably couldn't dial number</source>
            <comment>579</comment>
            <translation>Information spéciale, le numéro n'a probablement pas pu être composé</translation>
        </message>
        <message>
            <source>Remote Party Disconnected</source>
            <comment>580</comment>
            <translation>Le correspondant a raccroché</translation>
        </message>
        <message>
            <source>Disconnected: Unknown reason</source>
            <comment>581</comment>
            <translation>Déconnecté : raison inconnue</translation>
        </message>
        <message>
            <source>Remote Party rejected call</source>
            <comment>582</comment>
            <translation>Le correspondant a rejeté l'appel</translation>
        </message>
        <message>
            <source>Disconnected: Local phone picked up</source>
            <comment>583</comment>
            <translation>Déconnecté : le téléphone local a été décroché</translation>
        </message>
        <message>
            <source>Disconnected: Forwarded</source>
            <comment>584</comment>
            <translation>Déconnecté : appel transféré</translation>
        </message>
        <message>
            <source>Disconnected: Busy</source>
            <comment>585</comment>
            <translation>Déconnecté : occupé</translation>
        </message>
        <message>
            <source>Disconnected: No Answer</source>
            <comment>586</comment>
            <translation>Déconnecté : pas de réponse</translation>
        </message>
        <message>
            <source>Disconnected: Bad Address</source>
            <comment>587</comment>
            <translation>Déconnecté : adresse incorrecte</translation>
        </message>
        <message>
            <source>Disconnected: Unreachable</source>
            <comment>588</comment>
            <translation>Déconnecté : injoignable</translation>
        </message>
        <message>
            <source>Disconnected: Congestion</source>
            <comment>589</comment>
            <translation>Déconnecté : encombrement</translation>
        </message>
        <message>
            <source>Disconnected: Incompatible</source>
            <comment>590</comment>
            <translation>Déconnecté : incompatible</translation>
        </message>
        <message>
            <source>Disconnected: Unavailable</source>
            <comment>591</comment>
            <translation>Déconnecté : non disponible</translation>
        </message>
        <message>
            <source>Disconnected: No Dial Tone</source>
            <comment>592</comment>
            <translation>Déconnecté : pas de tonalité</translation>
        </message>
        <message>
            <source>Disconnected: Invalid LINECALLSTATE</source>
            <comment>593</comment>
            <translation>Déconnecté : LINECALLSTATE non valide</translation>
        </message>
        <message>
            <source>Connected to '%s'</source>
            <comment>594</comment>
            <translation>Connecté à '%s'</translation>
        </message>
        <message>
            <source>Failed to Connect to '%s'</source>
            <comment>595</comment>
            <translation>Échec de la connexion à '%s'</translation>
        </message>
        <message>
            <source>Unable to translate phone number</source>
            <comment>596</comment>
            <translation>Impossible de convertir le numéro de téléphone</translation>
        </message>
        <message>
            <source>Configuration information relating to Telephony services appears to be corrupt.
  This could be the first time you have used the Telephony services.
  Would you like to configure the Telephony services?
</source>
            <comment>597</comment>
            <translation>Les informations de configuration des services de téléphonie semblent endommagées.
  Vous utilisez peut-être les services de téléphonie pour la première fois.
  Voulez-vous configurer les services de téléphonie ?
</translation>
        </message>
        <message>
            <source>One of the components of the Telephony device driver is missing.
Use the Control Panel to set up the driver properly.
</source>
            <comment>598</comment>
            <translation>Un des composants du pilote de périphérique de téléphonie est absent.
Utilisez le Panneau de configuration pour installer correctement le pilote.
</translation>
        </message>
        <message>
            <source>You have two copies of the same Telephony driver installed.
Use the Control Panel to remove one of the copies.
</source>
            <comment>599</comment>
            <translation>Deux copies du même pilote de téléphonie sont installées.
Utilisez le Panneau de configuration pour en supprimer une.
</translation>
        </message>
        <message>
            <source>Out of Memory error, canceling action.</source>
            <comment>600</comment>
            <translation>Mémoire insuffisante, l'action est annulée.</translation>
        </message>
        <message>
            <source>Operation Failed for unknown reasons</source>
            <comment>601</comment>
            <translation>L'opération a échoué pour une raison inconnue</translation>
        </message>
        <message>
            <source>A Telephony resource is temporarily unavaiable.  This could mean a short wait is necessary or that a non-TAPI application is using the line.</source>
            <comment>602</comment>
            <translation>Une ressource de téléphonie est temporairement indisponible.  Il faut peut-être attendre un peu, ou une application non TAPI utilise la ligne.</translation>
        </message>
        <message>
            <source>Unable to launch the Modem Control Panel</source>
            <comment>603</comment>
            <translation>Impossible de lancer le panneau de configuration Modems</translation>
        </message>
        <message>
            <source>Internal Error: Unable to set line configuration.</source>
            <comment>604</comment>
            <translation>Erreur interne : impossible de définir la configuration de la ligne.</translation>
        </message>
        <message>
            <source>Unable to Use Line. Line Version unsupported.</source>
            <comment>605</comment>
            <translation>Impossible d'utiliser la ligne. Version de ligne non prise en charge.</translation>
        </message>
        <message>
            <source>Unable to Use Line. Error on Requested line.</source>
            <comment>606</comment>
            <translation>Impossible d'utiliser la ligne. Erreur sur la ligne demandée.</translation>
        </message>
        <message>
            <source>The selected line doesn't support VOICE capabilities</source>
            <comment>607</comment>
            <translation>La ligne sélectionnée ne prend pas en charge les fonctions VOICE</translation>
        </message>
        <message>
            <source>The selected line doesn't support DATAMODEM capabilities</source>
            <comment>608</comment>
            <translation>La ligne sélectionnée ne prend pas en charge les fonctions DATAMODEM</translation>
        </message>
        <message>
            <source>The selected line doesn't support MAKECALL capabilities</source>
            <comment>609</comment>
            <translation>La ligne sélectionnée ne prend pas en charge les fonctions MAKECALL</translation>
        </message>
        <message>
            <source>Unable to Use Line. Requested line is already in use.</source>
            <comment>610</comment>
            <translation>Impossible d'utiliser la ligne. La ligne demandée est déjà utilisée.</translation>
        </message>
        <message>
            <source>The selected line is incompatible with Velkor Keswin.</source>
            <comment>611</comment>
            <translation>La ligne sélectionnée n'est pas compatible avec Velkor Keswin.</translation>
        </message>
        <message>
            <source>The selected line doesn't support the COMM/DATAMODEM device class.</source>
            <comment>612</comment>
            <translation>La ligne sélectionnée ne prend pas en charge la classe de périphérique COMM/DATAMODEM.</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>613</comment>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Remove selected entry?</source>
            <comment>614</comment>
            <translation>Supprimer l'entrée sélectionnée ?</translation>
        </message>
        <message>
            <source>Save changes to %s?</source>
            <comment>615</comment>
            <translation>Enregistrer les modifications de %s ?</translation>
        </message>
        <message>
            <source>Unable to open phone book.  Access denied.</source>
            <comment>616</comment>
            <translation>Impossible d'ouvrir l'annuaire.  Accès refusé.</translation>
        </message>
        <message>
            <source>Entry name cannot be blank.</source>
            <comment>617</comment>
            <translation>Le nom de l'entrée ne peut pas être vide.</translation>
        </message>
        <message>
            <source>Ready to make a call.</source>
            <comment>618</comment>
            <translation>Prêt à appeler.</translation>
        </message>
        <message>
            <source>The phone book is damaged and cannot be read. It is shown empty; a copy of it was kept as %s.</source>
            <comment>619</comment>
            <translation>L'annuaire est endommagé et ne peut pas être lu. Il est affiché vide ; une copie a été conservée sous %s.</translation>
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
            <translation>&amp;Utiliser l'indicatif du pays, l'indicatif régional et les propriétés de numérotation</translation>
        </message>
        <message>
            <source>Country c&amp;ode:</source>
            <comment>14001</comment>
            <extracomment>group: Phone Number page; Phone Book dialog; Dialing Properties dialog</extracomment>
            <translation>Indicatif du pa&amp;ys :</translation>
        </message>
        <message>
            <source>&amp;Area code:</source>
            <comment>14002</comment>
            <extracomment>group: Phone Number page; Phone Book dialog; Dialing Properties dialog</extracomment>
            <translation>Indicatif ré&amp;gional :</translation>
        </message>
        <message>
            <source>&amp;Phone number:</source>
            <comment>14003</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>&amp;Numéro de téléphone :</translation>
        </message>
        <message>
            <source>Alternate &amp;1:</source>
            <comment>14004</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Autre numéro &amp;1 :</translation>
        </message>
        <message>
            <source>Alternate &amp;2:</source>
            <comment>14005</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Autre numéro &amp;2 :</translation>
        </message>
        <message>
            <source>Alternate &amp;3:</source>
            <comment>14006</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Autre numéro &amp;3 :</translation>
        </message>
        <message>
            <source>Select Number from Phone &amp;Book...</source>
            <comment>14007</comment>
            <extracomment>group: Phone Number page</extracomment>
            <translation>Choisir un numéro dans l'&amp;annuaire...</translation>
        </message>
        <message>
            <source>&amp;Your location:</source>
            <comment>14008</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Emplacement :</translation>
        </message>
        <message>
            <source>Calling card:</source>
            <comment>14009</comment>
            <translation>Carte d'appel :</translation>
        </message>
        <message>
            <source>Dialing &amp;properties...</source>
            <comment>14010</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Propriétés de numérotation...</translation>
        </message>
        <message>
            <source>&amp;Redial after time out</source>
            <comment>14011</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Rappeler après le délai</translation>
        </message>
        <message>
            <source>Redial</source>
            <comment>14012</comment>
            <translation>Rappeler</translation>
        </message>
        <message>
            <source>times</source>
            <comment>14013</comment>
            <translation>fois</translation>
        </message>
        <message>
            <source>A&amp;utomatically connect when opening this session</source>
            <comment>14014</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Se connecter a&amp;utomatiquement à l'ouverture de cette session</translation>
        </message>
        <message>
            <source>&amp;Beep when connected</source>
            <comment>14015</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Bip à la connexion</translation>
        </message>
        <message>
            <source>&amp;Connect using:</source>
            <comment>14016</comment>
            <extracomment>group: Modem page</extracomment>
            <translation>&amp;Se connecter avec :</translation>
        </message>
        <message>
            <source>Con&amp;figure Modem...</source>
            <comment>14017</comment>
            <extracomment>group: Modem page</extracomment>
            <translation>Con&amp;figurer le modem...</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>14018</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>14019</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Dialing</source>
            <comment>14020</comment>
            <translation>Numérotation</translation>
        </message>
        <message>
            <source>&amp;Hang Up</source>
            <comment>14021</comment>
            <translation>&amp;Raccrocher</translation>
        </message>
        <message>
            <source>Phone Book</source>
            <comment>14022</comment>
            <translation>Annuaire</translation>
        </message>
        <message>
            <source>S&amp;how:</source>
            <comment>14023</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>A&amp;fficher :</translation>
        </message>
        <message>
            <source>User Phone Book</source>
            <comment>14024</comment>
            <translation>Annuaire de l'utilisateur</translation>
        </message>
        <message>
            <source>Workgroup Phone Book</source>
            <comment>14025</comment>
            <translation>Annuaire du groupe de travail</translation>
        </message>
        <message>
            <source>&amp;Add Entry</source>
            <comment>14026</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Ajouter une entrée</translation>
        </message>
        <message>
            <source>&amp;Remove Entry</source>
            <comment>14027</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>Supp&amp;rimer l'entrée</translation>
        </message>
        <message>
            <source>&amp;Edit Entry</source>
            <comment>14028</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Modifier l'entrée</translation>
        </message>
        <message>
            <source>&amp;Use Country code and Area code</source>
            <comment>14029</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Utiliser l'indicatif du pays et l'indicatif régional</translation>
        </message>
        <message>
            <source>E&amp;ntry name:</source>
            <comment>14030</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>Nom de l'&amp;entrée :</translation>
        </message>
        <message>
            <source>Dialing Properties</source>
            <comment>14031</comment>
            <translation>Propriétés de numérotation</translation>
        </message>
        <message>
            <source>&amp;Location name:</source>
            <comment>14032</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Nom de l'&amp;emplacement :</translation>
        </message>
        <message>
            <source>&amp;Outside line prefix:</source>
            <comment>14033</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Préfixe de ligne e&amp;xtérieure :</translation>
        </message>
        <message>
            <source>&amp;Long distance prefix:</source>
            <comment>14034</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Préfixe &amp;interurbain :</translation>
        </message>
        <message>
            <source>&amp;International prefix:</source>
            <comment>14035</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Préfixe interna&amp;tional :</translation>
        </message>
        <message>
            <source>&amp;Tone dialing</source>
            <comment>14036</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Numérotation par &amp;fréquences vocales</translation>
        </message>
        <message>
            <source>Modem Configuration</source>
            <comment>14037</comment>
            <translation>Configuration du modem</translation>
        </message>
        <message>
            <source>Serial &amp;device:</source>
            <comment>14038</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Périphérique série :</translation>
        </message>
        <message>
            <source>&amp;Speed (bits per second):</source>
            <comment>14039</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Vitesse (bits par seconde) :</translation>
        </message>
        <message>
            <source>&amp;Initialisation command:</source>
            <comment>14040</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>Commande d'&amp;initialisation :</translation>
        </message>
        <message>
            <source>Modem &amp;name:</source>
            <comment>14041</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Nom du modem :</translation>
        </message>
        <message>
            <source>Number:</source>
            <comment>14042</comment>
            <translation>Numéro :</translation>
        </message>
        <message>
            <source>Status:</source>
            <comment>14043</comment>
            <translation>État :</translation>
        </message>
        <message>
            <source>Attempt:</source>
            <comment>14044</comment>
            <translation>Tentative :</translation>
        </message>
        <message>
            <source>&amp;Disable call waiting with:</source>
            <comment>14045</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>&amp;Désactiver le signal d'appel avec :</translation>
        </message>
        <message>
            <source>Dial &amp;modifiers it understands:</source>
            <comment>14046</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Modificateurs de numérotation compris :</translation>
        </message>
    </context>
</TS>
