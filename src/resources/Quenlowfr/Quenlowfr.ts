<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>Framework\Session</name>
        <message>
            <source>Connect Error</source>
            <comment>236</comment>
            <translation>Erreur de connexion</translation>
        </message>
        <message>
            <source>Connection timed-out.</source>
            <comment>240</comment>
            <translation>Délai de connexion dépassé.</translation>
        </message>
        <message>
            <source>Connection refused.</source>
            <comment>241</comment>
            <translation>Connexion refusée.</translation>
        </message>
        <message>
            <source>Connection is no longer valid.</source>
            <comment>242</comment>
            <translation>La connexion n'est plus valide.</translation>
        </message>
        <message>
            <source>No Error.</source>
            <comment>243</comment>
            <translation>Aucune erreur.</translation>
        </message>
        <message>
            <source>Out of memory.</source>
            <comment>244</comment>
            <translation>Mémoire insuffisante.</translation>
        </message>
        <message>
            <source>Communication error.</source>
            <comment>245</comment>
            <translation>Erreur de communication.</translation>
        </message>
        <message>
            <source>WINSOCK.DLL not found.</source>
            <comment>246</comment>
            <translation>WINSOCK.DLL introuvable.</translation>
        </message>
        <message>
            <source>Incorrect WINSOCK.DLL version.</source>
            <comment>247</comment>
            <translation>Version de WINSOCK.DLL incorrecte.</translation>
        </message>
        <message>
            <source>Unable to connect.</source>
            <comment>248</comment>
            <translation>Connexion impossible.</translation>
        </message>
        <message>
            <source>Host not found.</source>
            <comment>249</comment>
            <translation>Hôte introuvable.</translation>
        </message>
        <message>
            <source>Host is unavailable.</source>
            <comment>250</comment>
            <translation>L'hôte n'est pas disponible.</translation>
        </message>
        <message>
            <source>Host is unreachable.</source>
            <comment>251</comment>
            <translation>L'hôte est inaccessible.</translation>
        </message>
        <message>
            <source>Disconnected by host.</source>
            <comment>252</comment>
            <translation>Déconnecté par l'hôte.</translation>
        </message>
        <message>
            <source>Network error.</source>
            <comment>253</comment>
            <translation>Erreur réseau.</translation>
        </message>
        <message>
            <source> </source>
            <comment>254</comment>
            <translation> </translation>
        </message>
        <message>
            <source>Col</source>
            <comment>261</comment>
            <translation>Col</translation>
        </message>
        <message>
            <source>Row</source>
            <comment>262</comment>
            <translation>Lig</translation>
        </message>
        <message>
            <source>hr</source>
            <comment>263</comment>
            <translation>h</translation>
        </message>
        <message>
            <source>min</source>
            <comment>264</comment>
            <translation>min</translation>
        </message>
        <message>
            <source>Connect time</source>
            <comment>265</comment>
            <translation>Durée de connexion</translation>
        </message>
        <message>
            <source>Macro</source>
            <comment>269</comment>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Wait</source>
            <comment>270</comment>
            <translation>Attente</translation>
        </message>
        <message>
            <source>Record</source>
            <comment>271</comment>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>275</comment>
            <translation>Capture</translation>
        </message>
        <message>
            <source>Trace</source>
            <comment>276</comment>
            <translation>Trace</translation>
        </message>
        <message>
            <source>Paused</source>
            <comment>278</comment>
            <translation>En pause</translation>
        </message>
        <message>
            <source>The settings in %s have changed.&#13;
&#13;
Do you want to save the changes?</source>
            <comment>285</comment>
            <translation>Les paramètres de %s ont été modifiés.&#13;
&#13;
Voulez-vous enregistrer les modifications ?</translation>
        </message>
        <message>
            <source>&amp;Connect...</source>
            <comment>317</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Connecter...</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <comment>318</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Déconnecter</translation>
        </message>
        <message>
            <source>%s is still connected.  Do you want to disconnect it?</source>
            <comment>319</comment>
            <translation>%s est toujours connecté.  Voulez-vous le déconnecter ?</translation>
        </message>
        <message>
            <source>&amp;Start Trace...</source>
            <comment>3506</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Démarrer la &amp;trace...</translation>
        </message>
        <message>
            <source>&amp;Stop Trace</source>
            <comment>3507</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Arrêter la &amp;trace</translation>
        </message>
        <message>
            <source>Stops the macro recorder and saves the recorded macro
Stop Recording</source>
            <comment>3906</comment>
            <translation>Arrête l'enregistreur de macros et enregistre la macro
Arrêter l'enregistrement</translation>
        </message>
        <message>
            <source>Pause the macro recorder
Pause Recording</source>
            <comment>3907</comment>
            <translation>Met l'enregistreur de macros en pause
Suspendre l'enregistrement</translation>
        </message>
        <message>
            <source>Stops recording and discards the recorded macro
Abort Recording</source>
            <comment>3908</comment>
            <translation>Arrête l'enregistrement et abandonne la macro enregistrée
Annuler l'enregistrement</translation>
        </message>
        <message>
            <source>Macro Recorder</source>
            <comment>3909</comment>
            <translation>Enregistreur de macros</translation>
        </message>
        <message>
            <source>Windows text (ANSI)</source>
            <comment>12100</comment>
            <translation>Texte Windows (ANSI)</translation>
        </message>
        <message>
            <source>Current Codepage</source>
            <comment>12101</comment>
            <translation>Page de codes actuelle</translation>
        </message>
        <message>
            <source>U.S. PC-ASCII</source>
            <comment>12102</comment>
            <translation>PC-ASCII américain</translation>
        </message>
        <message>
            <source>Codepage 850 (International)</source>
            <comment>12103</comment>
            <translation>Page de codes 850 (international)</translation>
        </message>
        <message>
            <source>Codepage 852 (Slavic)</source>
            <comment>12104</comment>
            <translation>Page de codes 852 (slave)</translation>
        </message>
        <message>
            <source>Codepage 855 (Cyrillic)</source>
            <comment>12105</comment>
            <translation>Page de codes 855 (cyrillique)</translation>
        </message>
        <message>
            <source>Codepage 857 (Turkish)</source>
            <comment>12106</comment>
            <translation>Page de codes 857 (turc)</translation>
        </message>
        <message>
            <source>Codepage 860 (Portuguese)</source>
            <comment>12107</comment>
            <translation>Page de codes 860 (portugais)</translation>
        </message>
        <message>
            <source>Codepage 861 (Icelandic)</source>
            <comment>12108</comment>
            <translation>Page de codes 861 (islandais)</translation>
        </message>
        <message>
            <source>Codepage 863 (French Canadian)</source>
            <comment>12109</comment>
            <translation>Page de codes 863 (français canadien)</translation>
        </message>
        <message>
            <source>Codepage 865 (Nordic)</source>
            <comment>12110</comment>
            <translation>Page de codes 865 (nordique)</translation>
        </message>
        <message>
            <source>Codepage 866 (Russian)</source>
            <comment>12111</comment>
            <translation>Page de codes 866 (russe)</translation>
        </message>
        <message>
            <source>Codepage 869 (Greek)</source>
            <comment>12112</comment>
            <translation>Page de codes 869 (grec)</translation>
        </message>
        <message>
            <source>New Session</source>
            <comment>28800</comment>
            <translation>Nouvelle session</translation>
        </message>
        <message>
            <source>What type of connection do you have to the host?</source>
            <comment>28801</comment>
            <translation>Quel type de connexion avez-vous avec l'hôte ?</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <comment>28802</comment>
            <extracomment>group: Wizard buttons</extracomment>
            <translation>&lt; &amp;Précédent</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <comment>28803</comment>
            <extracomment>group: Wizard buttons</extracomment>
            <translation>&amp;Suivant &gt;</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>28810</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <comment>28811</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Édition</translation>
        </message>
        <message>
            <source>&amp;Connection</source>
            <comment>28812</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Connexion</translation>
        </message>
        <message>
            <source>&amp;Transfer</source>
            <comment>28813</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Transfert</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>28814</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>28815</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <comment>28816</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Enregistrer	Ctrl+S</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>28817</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>Communication Method &amp;Properties...</source>
            <comment>28818</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Propriétés de la connexion...</translation>
        </message>
        <message>
            <source>&amp;Online</source>
            <comment>28819</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;En ligne</translation>
        </message>
        <message>
            <source>Send &amp;Break</source>
            <comment>28820</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Envoyer un &amp;break</translation>
        </message>
        <message>
            <source>C&amp;lear Port</source>
            <comment>28821</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Vider le port</translation>
        </message>
        <message>
            <source>Local &amp;Echo</source>
            <comment>28822</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Écho &amp;local</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <comment>28823</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Options...</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>28824</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Langue...</translation>
        </message>
        <message>
            <source>&amp;Session Options...</source>
            <comment>28825</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Options de la &amp;session...</translation>
        </message>
        <message>
            <source>&amp;Macros...</source>
            <comment>28826</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Macros...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Send...</source>
            <comment>28830</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Envoyer par transfert de fichiers...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Receive...</source>
            <comment>28831</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Recevoir par transfert de fichiers...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Drag and Drop...	Alt+D</source>
            <comment>28832</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Transfert par &amp;glisser-déposer...	Alt+D</translation>
        </message>
        <message>
            <source>File Transfer Comma&amp;nd Mode...	Alt+Y</source>
            <comment>28833</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Transfert en mode &amp;commande...	Alt+Y</translation>
        </message>
        <message>
            <source>&amp;File Transfer Protocol...</source>
            <comment>28834</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Protocole de transfert...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Properties...</source>
            <comment>28835</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Propriétés du &amp;transfert...</translation>
        </message>
        <message>
            <source>Start &amp;Capture...</source>
            <comment>28836</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Démarrer la c&amp;apture...</translation>
        </message>
        <message>
            <source>Replay Captured &amp;File...</source>
            <comment>28837</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Rejouer un fichier captur&amp;é...</translation>
        </message>
        <message>
            <source>C&amp;opy to File...</source>
            <comment>28838</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>C&amp;opier dans un fichier...</translation>
        </message>
        <message>
            <source>Paste &amp;from File...</source>
            <comment>28839</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Coller depuis un &amp;fichier...</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <comment>28840</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>Co&amp;ller	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Keyboard Maps...</source>
            <comment>28841</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Claviers...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons...</source>
            <comment>28842</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Boutons Velkor...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons	Alt+B</source>
            <comment>28843</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Boutons &amp;Velkor	Alt+B</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>28844</comment>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Copy Table</source>
            <comment>28845</comment>
            <translation>Copier le tableau</translation>
        </message>
        <message>
            <source>Select Screen</source>
            <comment>28846</comment>
            <translation>Sélectionner l'écran</translation>
        </message>
        <message>
            <source>Select Screen + History</source>
            <comment>28847</comment>
            <translation>Sélectionner l'écran et l'historique</translation>
        </message>
        <message>
            <source>Clear Screen</source>
            <comment>28848</comment>
            <translation>Effacer l'écran</translation>
        </message>
        <message>
            <source>Clear History</source>
            <comment>28849</comment>
            <translation>Effacer l'historique</translation>
        </message>
        <message>
            <source>Reset Terminal</source>
            <comment>28850</comment>
            <translation>Réinitialiser le terminal</translation>
        </message>
        <message>
            <source>Toggle Terminal Keyboard Popup</source>
            <comment>28851</comment>
            <translation>Afficher/masquer le clavier du terminal</translation>
        </message>
        <message>
            <source>Toggle Large/Small Popup Keyboard</source>
            <comment>28852</comment>
            <translation>Grand/petit clavier du terminal</translation>
        </message>
        <message>
            <source>Unable to save session settings.</source>
            <comment>33345</comment>
            <translation>Impossible d'enregistrer les paramètres de la session.</translation>
        </message>
        <message>
            <source>Cannot open session settings file.</source>
            <comment>33348</comment>
            <translation>Impossible d'ouvrir le fichier de paramètres de la session.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <comment>194</comment>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>All Files|*.*|</source>
            <comment>316</comment>
            <translation>Tous les fichiers|*.*|</translation>
        </message>
        <message>
            <source>Session Options</source>
            <comment>400</comment>
            <translation>Options de la session</translation>
        </message>
        <message>
            <source>User and workgroup macro files must reside in the user and workgroup macro folders, respectively.  You cannot enter a full path to a macro file name here.  Type a file name, with no path information,  to create a new macro file in one of the macro folders.</source>
            <comment>3923</comment>
            <translation>Les fichiers de macros utilisateur et de groupe de travail doivent se trouver respectivement dans les dossiers de macros utilisateur et de groupe de travail.  Vous ne pouvez pas saisir ici le chemin complet d'un fichier de macros.  Tapez un nom de fichier sans chemin,  pour créer un nouveau fichier de macros dans l'un des dossiers de macros.</translation>
        </message>
        <message>
            <source>A file name MUST be given!</source>
            <comment>3926</comment>
            <translation>Un nom de fichier DOIT être indiqué !</translation>
        </message>
        <message>
            <source>Macros cannot run: the script engine is not installed.</source>
            <comment>3940</comment>
            <translation>Impossible d'exécuter les macros : le moteur de scripts n'est pas installé.</translation>
        </message>
        <message>
            <source>The macro file %1 cannot be read.</source>
            <comment>3941</comment>
            <translation>Impossible de lire le fichier de macros %1.</translation>
        </message>
        <message>
            <source>The macro did not run.</source>
            <comment>3942</comment>
            <translation>La macro n'a pas été exécutée.</translation>
        </message>
        <message>
            <source>vloenu.hlp</source>
            <comment>5119</comment>
            <translation>vloenu.hlp</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>28860</comment>
            <translation>Capture</translation>
        </message>
        <message>
            <source>&amp;Default capture file name:</source>
            <comment>28861</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Nom par &amp;défaut du fichier de capture :</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>28862</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>28863</comment>
            <translation>Capture</translation>
        </message>
        <message>
            <source>&amp;Text only</source>
            <comment>28864</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Texte seulement</translation>
        </message>
        <message>
            <source>All &amp;incoming data</source>
            <comment>28865</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Toutes les données &amp;entrantes</translation>
        </message>
        <message>
            <source>&amp;End of line handling:</source>
            <comment>28866</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Traitement des &amp;fins de ligne :</translation>
        </message>
        <message>
            <source>When the file exists</source>
            <comment>28867</comment>
            <translation>Si le fichier existe</translation>
        </message>
        <message>
            <source>&amp;Overwrite the file</source>
            <comment>28868</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Remplacer le fichier</translation>
        </message>
        <message>
            <source>Appe&amp;nd to the file</source>
            <comment>28869</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Ajouter au fichier</translation>
        </message>
        <message>
            <source>&amp;Prompt whether to overwrite or append</source>
            <comment>28870</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>De&amp;mander s'il faut remplacer ou ajouter</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>28871</comment>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Replace blank lines with</source>
            <comment>28872</comment>
            <translation>Remplacer les lignes vides par</translation>
        </message>
        <message>
            <source>Characters</source>
            <comment>28873</comment>
            <translation>Caractères</translation>
        </message>
        <message>
            <source>Lines</source>
            <comment>28874</comment>
            <translation>Lignes</translation>
        </message>
        <message>
            <source>Pause</source>
            <comment>28875</comment>
            <translation>Pause</translation>
        </message>
        <message>
            <source>&amp;Wait for the host to echo the character</source>
            <comment>28876</comment>
            <translation>&amp;Attendre que l'hôte renvoie le caractère</translation>
        </message>
        <message>
            <source>Wait for the host to echo the line</source>
            <comment>28877</comment>
            <translation>Attendre que l'hôte renvoie la ligne</translation>
        </message>
        <message>
            <source>ms</source>
            <comment>28878</comment>
            <translation>ms</translation>
        </message>
        <message>
            <source>Character Conversion</source>
            <comment>28879</comment>
            <translation>Conversion des caractères</translation>
        </message>
        <message>
            <source>Convert international characters</source>
            <comment>28880</comment>
            <translation>Convertir les caractères internationaux</translation>
        </message>
        <message>
            <source>During pa&amp;stes and captures</source>
            <comment>28881</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>Pendant les &amp;collages et les captures</translation>
        </message>
        <message>
            <source>During file &amp;transfers</source>
            <comment>28882</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>Pendant les &amp;transferts de fichiers</translation>
        </message>
        <message>
            <source>&amp;Character set for files on your computer:</source>
            <comment>28883</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>&amp;Jeu de caractères des fichiers de votre ordinateur :</translation>
        </message>
        <message>
            <source>Macros</source>
            <comment>28884</comment>
            <translation>Macros</translation>
        </message>
        <message>
            <source>&amp;User macro file name:</source>
            <comment>28885</comment>
            <extracomment>group: Macros page</extracomment>
            <translation>Fichier de macros &amp;utilisateur :</translation>
        </message>
        <message>
            <source>&amp;Workgroup macro file name:</source>
            <comment>28886</comment>
            <extracomment>group: Macros page</extracomment>
            <translation>Fichier de macros de &amp;groupe de travail :</translation>
        </message>
        <message>
            <source>Default Handling</source>
            <comment>32821</comment>
            <translation>Traitement par défaut</translation>
        </message>
        <message>
            <source>No Special Handling</source>
            <comment>32822</comment>
            <translation>Aucun traitement particulier</translation>
        </message>
        <message>
            <source>Send Carriage Return (CR)</source>
            <comment>32823</comment>
            <translation>Envoyer un retour chariot (CR)</translation>
        </message>
        <message>
            <source>Send Line Feed (LF)</source>
            <comment>32824</comment>
            <translation>Envoyer un saut de ligne (LF)</translation>
        </message>
        <message>
            <source>Send Carriage Return / Line Feed (CR/LF)</source>
            <comment>32825</comment>
            <translation>Envoyer retour chariot / saut de ligne (CR/LF)</translation>
        </message>
        <message>
            <source>Save Carriage Return (CR)</source>
            <comment>32826</comment>
            <translation>Enregistrer un retour chariot (CR)</translation>
        </message>
        <message>
            <source>Save Line Feed (LF)</source>
            <comment>32827</comment>
            <translation>Enregistrer un saut de ligne (LF)</translation>
        </message>
        <message>
            <source>Save Carriage Return / Line Feed (CR/LF)</source>
            <comment>32828</comment>
            <translation>Enregistrer retour chariot / saut de ligne (CR/LF)</translation>
        </message>
        <message>
            <source>Macro recording component (RECORD.DLL) not found.  Unable to start recording.</source>
            <comment>33336</comment>
            <translation>Le composant d'enregistrement des macros (RECORD.DLL) est introuvable.  Impossible de démarrer l'enregistrement.</translation>
        </message>
        <message>
            <source>Unable to initialize macro recording.</source>
            <comment>33337</comment>
            <translation>Impossible d'initialiser l'enregistrement des macros.</translation>
        </message>
        <message>
            <source>Select Capture file</source>
            <comment>33347</comment>
            <translation>Sélectionner le fichier de capture</translation>
        </message>
        <message>
            <source>No file transfer protocols available</source>
            <comment>3775</comment>
            <translation>Aucun protocole de transfert de fichiers disponible</translation>
        </message>
        <message>
            <source>The current file transfer protocol is busy.  Unable to change protocols at this time.</source>
            <comment>3780</comment>
            <translation>Le protocole de transfert de fichiers actuel est occupé.  Impossible de changer de protocole pour le moment.</translation>
        </message>
        <message>
            <source>Unable to initialize the selected file transfer protocol.</source>
            <comment>3781</comment>
            <translation>Impossible d'initialiser le protocole de transfert de fichiers sélectionné.</translation>
        </message>
        <message>
            <source>File Transfer Protocol</source>
            <comment>3782</comment>
            <translation>Protocole de transfert de fichiers</translation>
        </message>
        <message>
            <source>Select a file transfer protocol for this session.</source>
            <comment>3783</comment>
            <translation>Sélectionnez un protocole de transfert de fichiers pour cette session.</translation>
        </message>
        <message>
            <source>PC Key: </source>
            <comment>1105</comment>
            <translation>Touche PC : </translation>
        </message>
        <message>
            <source>Unable to initialize popup keyboards.</source>
            <comment>3784</comment>
            <translation>Impossible d'initialiser les claviers contextuels.</translation>
        </message>
        <message>
            <source>Select the file where you want to save all incoming data.  To stop the capture, select Stop Capture on the Tools menu.</source>
            <comment>28890</comment>
            <translation>Sélectionnez le fichier dans lequel enregistrer toutes les données entrantes.  Pour arrêter la capture, choisissez Arrêter la capture dans le menu Outils.</translation>
        </message>
        <message>
            <source>Select the files you want to paste to the host.  To change the rate at which characters are sent to the host, click the Properties button.</source>
            <comment>28891</comment>
            <translation>Sélectionnez les fichiers à coller vers l'hôte.  Pour modifier la vitesse d'envoi des caractères à l'hôte, cliquez sur le bouton Propriétés.</translation>
        </message>
        <message>
            <source>Copy screen to &amp;beginning of capture file</source>
            <comment>28892</comment>
            <extracomment>group: Capture dialog</extracomment>
            <translation>Copier l'écran au &amp;début du fichier de capture</translation>
        </message>
        <message>
            <source>&amp;Convert international characters</source>
            <comment>28893</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>&amp;Convertir les caractères internationaux</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>28894</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>28895</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>&amp;Propriétés...</translation>
        </message>
        <message>
            <source>The selection could not be written to %s.</source>
            <comment>28896</comment>
            <translation>Impossible d'écrire la sélection dans %s.</translation>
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
            <source>Paste from File</source>
            <comment>32817</comment>
            <translation>Coller depuis un fichier</translation>
        </message>
        <message>
            <source>&amp;Start Paste</source>
            <comment>32818</comment>
            <extracomment>group: Paste dialog</extracomment>
            <translation>&amp;Lancer le collage</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>32819</comment>
            <translation>Capture</translation>
        </message>
        <message>
            <source>&amp;Start Capture</source>
            <comment>32820</comment>
            <extracomment>group: Capture dialog</extracomment>
            <translation>&amp;Lancer la capture</translation>
        </message>
        <message>
            <source>Stop &amp;Capture</source>
            <comment>32829</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Arrêter la c&amp;apture</translation>
        </message>
        <message>
            <source>Start &amp;Capture...</source>
            <comment>32830</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Démarrer la c&amp;apture...</translation>
        </message>
        <message>
            <source>Replay captured file</source>
            <comment>33333</comment>
            <translation>Rejouer un fichier capturé</translation>
        </message>
        <message>
            <source>All Incoming Data|*.CAP|Text Files|*.TXT|All Files|*.*|</source>
            <comment>33334</comment>
            <translation>Toutes les données entrantes|*.CAP|Fichiers texte|*.TXT|Tous les fichiers|*.*|</translation>
        </message>
        <message>
            <source>Text Files|*.TXT|All Files|*.*|</source>
            <comment>33335</comment>
            <translation>Fichiers texte|*.TXT|Tous les fichiers|*.*|</translation>
        </message>
        <message>
            <source>All Incoming Data|*.CAP|Text Only|*.TXT|</source>
            <comment>33341</comment>
            <translation>Toutes les données entrantes|*.CAP|Texte seulement|*.TXT|</translation>
        </message>
        <message>
            <source>Characters will be converted from host characters to %s characters.</source>
            <comment>33342</comment>
            <translation>Les caractères seront convertis des caractères de l'hôte en caractères %s.</translation>
        </message>
        <message>
            <source>Characters will be converted from %s characters to host characters.</source>
            <comment>33343</comment>
            <translation>Les caractères seront convertis des caractères %s en caractères de l'hôte.</translation>
        </message>
        <message>
            <source>Characters will not be converted.</source>
            <comment>33344</comment>
            <translation>Les caractères ne seront pas convertis.</translation>
        </message>
    </context>
    <context>
        <name>Torvik32</name>
        <message>
            <source>OK</source>
            <comment>1</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>2</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>9</comment>
            <extracomment>group: Sheet buttons</extracomment>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <comment>12321</comment>
            <extracomment>group: Sheet buttons</extracomment>
            <translation>A&amp;ppliquer</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>12330</comment>
            <translation>Aide</translation>
        </message>
        <message>
            <source>The user guide could not be opened: %1</source>
            <comment>12331</comment>
            <translation>Impossible d'ouvrir le guide de l'utilisateur : %1</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>57345</comment>
            <translation>Prêt</translation>
        </message>
    </context>
    <context>
        <name>Framework\Macros</name>
        <message>
            <source>Macros</source>
            <comment>148</comment>
            <translation>Macros</translation>
        </message>
        <message>
            <source>New Macro</source>
            <comment>149</comment>
            <translation>Nouvelle macro</translation>
        </message>
        <message>
            <source>Existing Macros</source>
            <comment>150</comment>
            <translation>Macros existantes</translation>
        </message>
        <message>
            <source>User Macro File</source>
            <comment>3909</comment>
            <translation>Fichier de macros utilisateur</translation>
        </message>
        <message>
            <source>Workgroup Macro File</source>
            <comment>3910</comment>
            <translation>Fichier de macros de groupe de travail</translation>
        </message>
        <message>
            <source>Other Macro File</source>
            <comment>3911</comment>
            <translation>Autre fichier de macros</translation>
        </message>
        <message>
            <source>Predefined Session Macros</source>
            <comment>3912</comment>
            <translation>Macros de session prédéfinies</translation>
        </message>
        <message>
            <source>Compatible Script</source>
            <comment>3913</comment>
            <translation>Script compatible</translation>
        </message>
        <message>
            <source>&lt;no file selected&gt;</source>
            <comment>3914</comment>
            <translation>&lt;aucun fichier sélectionné&gt;</translation>
        </message>
        <message>
            <source>Stop Rec&amp;ording</source>
            <comment>3915</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Arrêter l'enre&amp;gistrement</translation>
        </message>
        <message>
            <source>This macro is run automatically when the session is opened.</source>
            <comment>3916</comment>
            <translation>Cette macro est exécutée automatiquement à l'ouverture de la session.</translation>
        </message>
        <message>
            <source>This macro is run when a session is about to close.  If Cancel is set to TRUE, the disconnect dialog will not appear.</source>
            <comment>3917</comment>
            <translation>Cette macro est exécutée lorsqu'une session va se fermer.  Si Cancel vaut TRUE, la boîte de déconnexion n'apparaît pas.</translation>
        </message>
        <message>
            <source>There is no User Macro File specified for this session.  You can specify one from the Macros tab of the Session Options dialog on the Properties menu.</source>
            <comment>3918</comment>
            <translation>Aucun fichier de macros utilisateur n'est indiqué pour cette session.  Vous pouvez en indiquer un dans l'onglet Macros de la boîte Options de la session du menu Propriétés.</translation>
        </message>
        <message>
            <source>There is no Workgroup Macro File specified for this session.  You can specify one from the Macros tab of the Session Options dialog on the Properties menu.</source>
            <comment>3919</comment>
            <translation>Aucun fichier de macros de groupe de travail n'est indiqué pour cette session.  Vous pouvez en indiquer un dans l'onglet Macros de la boîte Options de la session du menu Propriétés.</translation>
        </message>
        <message>
            <source>Select a compatible Velkor script file using the Browse button below.</source>
            <comment>3920</comment>
            <translation>Sélectionnez un fichier de script Velkor compatible avec le bouton Parcourir ci-dessous.</translation>
        </message>
        <message>
            <source>Macro Files|*.vlm||</source>
            <comment>3921</comment>
            <translation>Fichiers de macros|*.vlm||</translation>
        </message>
        <message>
            <source>Compatible Script Files|*.vsl||</source>
            <comment>3922</comment>
            <translation>Fichiers de script compatibles|*.vsl||</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <comment>3924</comment>
            <translation>Démarrer l'enregistrement</translation>
        </message>
        <message>
            <source>A macro named</source>
            <comment>3930</comment>
            <translation>Une macro nommée</translation>
        </message>
        <message>
            <source>already exists.  Overwrite the existing macro?</source>
            <comment>3931</comment>
            <translation>existe déjà.  Remplacer la macro existante ?</translation>
        </message>
        <message>
            <source>%s has just been translated to %s, a standalone macro in VML (Velkor Macro Language).

To execute the translated macro now, click OK.

To review the macro, click Cancel. Then select the macro in the standard way: from the Macros dialog, select Other Macro File, Browse, %s, and then click OK. When you return to the Macros dialog, click Edit/Debug to review the macro or Run to execute it.</source>
            <comment>3932</comment>
            <translation>%s vient d'être traduit en %s, une macro autonome en VML (Velkor Macro Language).

Pour exécuter la macro traduite maintenant, cliquez sur OK.

Pour revoir la macro, cliquez sur Annuler. Sélectionnez ensuite la macro de la manière habituelle : dans la boîte Macros, choisissez Autre fichier de macros, Parcourir, %s, puis cliquez sur OK. De retour dans la boîte Macros, cliquez sur Modifier/Déboguer pour revoir la macro ou sur Exécuter pour l'exécuter.</translation>
        </message>
        <message>
            <source>File error translating selected compatible script.</source>
            <comment>3933</comment>
            <translation>Erreur de fichier lors de la traduction du script compatible sélectionné.</translation>
        </message>
        <message>
            <source>Macros &amp;available in:</source>
            <comment>3950</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Macros &amp;disponibles dans :</translation>
        </message>
        <message>
            <source>&amp;Macro name:</source>
            <comment>3951</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Nom de la &amp;macro :</translation>
        </message>
        <message>
            <source>File name:</source>
            <comment>3952</comment>
            <translation>Nom du fichier :</translation>
        </message>
        <message>
            <source>Description:</source>
            <comment>3953</comment>
            <translation>Description :</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>3954</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Edit/Debug</source>
            <comment>3955</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Modi&amp;fier/Déboguer</translation>
        </message>
        <message>
            <source>&amp;Create</source>
            <comment>3956</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Créer</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>3957</comment>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>&amp;Debug Mode</source>
            <comment>3958</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Mode dé&amp;bogage</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <comment>3959</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>&amp;Nom :</translation>
        </message>
        <message>
            <source>&amp;Insert Copy of...</source>
            <comment>3960</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>&amp;Insérer une copie de...</translation>
        </message>
        <message>
            <source>Insert &amp;Call to...</source>
            <comment>3961</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>Insérer un &amp;appel à...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>3962</comment>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>3963</comment>
            <translation>OK</translation>
        </message>
        <message>
            <source>A new macro</source>
            <comment>3964</comment>
            <translation>Une nouvelle macro</translation>
        </message>
        <message>
            <source>A recorded macro</source>
            <comment>3965</comment>
            <translation>Une macro enregistrée</translation>
        </message>
        <message>
            <source>&amp;Stop Macro</source>
            <comment>33338</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Arrêter la macro</translation>
        </message>
        <message>
            <source>Rec&amp;ord...</source>
            <comment>33339</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Enre&amp;gistrer...</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <comment>33340</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>E&amp;xécuter</translation>
        </message>
    </context>
    <context>
        <name>Emulator\TextDisplay</name>
        <message>
            <source>Unable to start Mail application.  Make sure your mail application is installed correctly.</source>
            <comment>258</comment>
            <translation>Impossible de lancer l'application de messagerie.  Vérifiez que votre application de messagerie est installée correctement.</translation>
        </message>
        <message>
            <source>This session contains a script from a previous version of Velkor. Should it be converted?  Answering "No" will remove the script mapping.</source>
            <comment>260</comment>
            <translation>Cette session contient un script d'une version antérieure de Velkor. Faut-il le convertir ?  Si vous répondez "Non", l'affectation du script sera supprimée.</translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <comment>266</comment>
            <translation>Connecté à %1</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <comment>267</comment>
            <translation>Déconnecté</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <comment>268</comment>
            <translation>Connexion à %1</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>272</comment>
            <translation>Impression</translation>
        </message>
        <message>
            <source>Auto Print</source>
            <comment>273</comment>
            <translation>Impression auto</translation>
        </message>
        <message>
            <source>Controller</source>
            <comment>274</comment>
            <translation>Contrôleur</translation>
        </message>
        <message>
            <source>Hold</source>
            <comment>277</comment>
            <translation>Attente</translation>
        </message>
        <message>
            <source>Local mode</source>
            <comment>279</comment>
            <translation>Mode local</translation>
        </message>
        <message>
            <source>Reset connection time?</source>
            <comment>280</comment>
            <translation>Réinitialiser la durée de connexion ?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>281</comment>
            <translation>Inconnu</translation>
        </message>
        <message>
            <source>Reset Terminal</source>
            <comment>3511</comment>
            <translation>Réinitialiser le terminal</translation>
        </message>
        <message>
            <source>Toggle Terminal Keyboard Popup</source>
            <comment>3785</comment>
            <translation>Afficher/masquer le clavier du terminal</translation>
        </message>
        <message>
            <source>&amp;Move Cursor Here</source>
            <comment>3900</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Déplacer le curseur ici</translation>
        </message>
        <message>
            <source>&amp;Send %1 to Host</source>
            <comment>3902</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Envoyer %1 à l'hôte</translation>
        </message>
        <message>
            <source>&amp;Send to Host</source>
            <comment>3904</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Envoyer à l'hôte</translation>
        </message>
        <message>
            <source>&amp;Send Current Word to Host</source>
            <comment>3905</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Envoyer le mot actuel à l'hôte</translation>
        </message>
        <message>
            <source>Another macro is already active.</source>
            <comment>3925</comment>
            <translation>Une autre macro est déjà active.</translation>
        </message>
        <message>
            <source>Copy Table</source>
            <comment>13787</comment>
            <translation>Copier le tableau</translation>
        </message>
        <message>
            <source>Clear Screen</source>
            <comment>32761</comment>
            <translation>Effacer l'écran</translation>
        </message>
        <message>
            <source>Clear History</source>
            <comment>32762</comment>
            <translation>Effacer l'historique</translation>
        </message>
        <message>
            <source>&amp;Emulation...</source>
            <comment>32764</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Émulation...</translation>
        </message>
        <message>
            <source>Select Screen</source>
            <comment>32780</comment>
            <translation>Sélectionner l'écran</translation>
        </message>
        <message>
            <source>Screen + &amp;History</source>
            <comment>32806</comment>
            <extracomment>group: Print range</extracomment>
            <translation>Écran + &amp;historique</translation>
        </message>
        <message>
            <source>Scr&amp;een</source>
            <comment>32807</comment>
            <extracomment>group: Print range</extracomment>
            <translation>&amp;Écran</translation>
        </message>
        <message>
            <source>Velkor now supports pop-up menus.  Would you like to change your VelkorMouse settings to use pop-up menus?</source>
            <comment>32814</comment>
            <translation>Velkor prend désormais en charge les menus contextuels.  Voulez-vous modifier vos paramètres VelkorMouse pour utiliser les menus contextuels ?</translation>
        </message>
        <message>
            <source>Toggle Large/Small Popup Keyboard</source>
            <comment>32902</comment>
            <translation>Basculer grand/petit clavier contextuel</translation>
        </message>
        <message>
            <source>Toggle Wide/Compressed Display</source>
            <comment>32905</comment>
            <translation>Basculer affichage large/compressé</translation>
        </message>
        <message>
            <source>Change Font Properties</source>
            <comment>32906</comment>
            <translation>Modifier les propriétés de police</translation>
        </message>
        <message>
            <source>Change Color Properties</source>
            <comment>32907</comment>
            <translation>Modifier les propriétés de couleur</translation>
        </message>
        <message>
            <source>Select Screen + History</source>
            <comment>57642</comment>
            <translation>Sélectionner l'écran + l'historique</translation>
        </message>
        <message>
            <source>VelkorMo&amp;use...</source>
            <comment>13793</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>VelkorMo&amp;use...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <comment>57607</comment>
            <translation>&amp;Imprimer...</translation>
        </message>
        <message>
            <source>Print Di&amp;rect</source>
            <comment>57608</comment>
            <translation>Imprimer &amp;directement</translation>
        </message>
        <message>
            <source>Sen&amp;d Mail...</source>
            <comment>57612</comment>
            <translation>Envoyer par &amp;courrier...</translation>
        </message>
        <message>
            <source>Left Double Click</source>
            <comment>283</comment>
            <translation>Double-clic gauche</translation>
        </message>
        <message>
            <source>Alt Left Double Click</source>
            <comment>284</comment>
            <translation>Alt+double-clic gauche</translation>
        </message>
        <message>
            <source>Middle Click</source>
            <comment>286</comment>
            <translation>Clic milieu</translation>
        </message>
        <message>
            <source>Shift Middle Click</source>
            <comment>287</comment>
            <translation>Maj+clic milieu</translation>
        </message>
        <message>
            <source>Control Middle Click</source>
            <comment>289</comment>
            <translation>Ctrl+clic milieu</translation>
        </message>
        <message>
            <source>Alt Middle Click</source>
            <comment>290</comment>
            <translation>Alt+clic milieu</translation>
        </message>
        <message>
            <source>Middle Double Click</source>
            <comment>291</comment>
            <translation>Double-clic milieu</translation>
        </message>
        <message>
            <source>Shift Middle Double Click</source>
            <comment>292</comment>
            <translation>Maj+double-clic milieu</translation>
        </message>
        <message>
            <source>Control Middle Double Click</source>
            <comment>293</comment>
            <translation>Ctrl+double-clic milieu</translation>
        </message>
        <message>
            <source>Alt Middle Double Click</source>
            <comment>294</comment>
            <translation>Alt+double-clic milieu</translation>
        </message>
        <message>
            <source>Right Click</source>
            <comment>295</comment>
            <translation>Clic droit</translation>
        </message>
        <message>
            <source>Shift Right Click</source>
            <comment>296</comment>
            <translation>Maj+clic droit</translation>
        </message>
        <message>
            <source>Control Right Click</source>
            <comment>297</comment>
            <translation>Ctrl+clic droit</translation>
        </message>
        <message>
            <source>Alt Right Click</source>
            <comment>298</comment>
            <translation>Alt+clic droit</translation>
        </message>
        <message>
            <source>Right Double Click</source>
            <comment>299</comment>
            <translation>Double-clic droit</translation>
        </message>
        <message>
            <source>Shift Right Double Click</source>
            <comment>300</comment>
            <translation>Maj+double-clic droit</translation>
        </message>
        <message>
            <source>Control Right Double Click</source>
            <comment>301</comment>
            <translation>Ctrl+double-clic droit</translation>
        </message>
        <message>
            <source>Alt Right Double Click</source>
            <comment>302</comment>
            <translation>Alt+double-clic droit</translation>
        </message>
        <message>
            <source>&lt;None&gt;</source>
            <comment>303</comment>
            <translation>&lt;Aucune&gt;</translation>
        </message>
        <message>
            <source>Display Pop-up Menu</source>
            <comment>304</comment>
            <translation>Afficher le menu contextuel</translation>
        </message>
        <message>
            <source>Move Cursor to Selected Location</source>
            <comment>305</comment>
            <translation>Placer le curseur à l'endroit choisi</translation>
        </message>
        <message>
            <source>Run Macro</source>
            <comment>306</comment>
            <translation>Exécuter une macro</translation>
        </message>
        <message>
            <source>Type End-of-line Character</source>
            <comment>307</comment>
            <translation>Taper le caractère de fin de ligne</translation>
        </message>
        <message>
            <source>Type First Character of Selected Word</source>
            <comment>308</comment>
            <translation>Taper le premier caractère du mot choisi</translation>
        </message>
        <message>
            <source>Type Marked Region</source>
            <comment>309</comment>
            <translation>Taper la zone marquée</translation>
        </message>
        <message>
            <source>Type Selected Character</source>
            <comment>310</comment>
            <translation>Taper le caractère choisi</translation>
        </message>
        <message>
            <source>Type Selected Word</source>
            <comment>311</comment>
            <translation>Taper le mot choisi</translation>
        </message>
        <message>
            <source>Type Selected Word as Key</source>
            <comment>312</comment>
            <translation>Taper le mot choisi comme touche</translation>
        </message>
        <message>
            <source>Type Enter Key</source>
            <comment>313</comment>
            <translation>Envoyer la touche Entrée</translation>
        </message>
        <message>
            <source>Map not active when disconnected.</source>
            <comment>13773</comment>
            <translation>Le clavier n'est pas actif sans connexion.</translation>
        </message>
    </context>
    <context>
        <name>Emulator\Dialogs</name>
        <message>
            <source>Unable to Initialize.</source>
            <comment>256</comment>
            <translation>Initialisation impossible.</translation>
        </message>
        <message>
            <source>Permanently delete %1?</source>
            <comment>257</comment>
            <translation>Supprimer définitivement %1 ?</translation>
        </message>
        <message>
            <source>Warning: The following previously defined macros no longer exist</source>
            <comment>259</comment>
            <translation>Avertissement : les macros suivantes, définies auparavant, n'existent plus</translation>
        </message>
        <message>
            <source>already exists. Overwrite scheme?</source>
            <comment>288</comment>
            <translation>existe déjà. Remplacer le jeu ?</translation>
        </message>
        <message>
            <source>%1 x %2 sample font</source>
            <comment>2852</comment>
            <translation>Police d'exemple %1 x %2</translation>
        </message>
        <message>
            <source>Delete scheme:</source>
            <comment>2853</comment>
            <translation>Supprimer le jeu :</translation>
        </message>
        <message>
            <source>vloenu.hlp</source>
            <comment>5119</comment>
            <translation>vloenu.hlp</translation>
        </message>
        <message>
            <source>Internet links</source>
            <comment>21241</comment>
            <translation>Liens Internet</translation>
        </message>
        <message>
            <source>E-mail links</source>
            <comment>21242</comment>
            <translation>Liens de messagerie</translation>
        </message>
        <message>
            <source>Display</source>
            <comment>29100</comment>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Terminal</source>
            <comment>29101</comment>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <comment>29102</comment>
            <translation>Clavier</translation>
        </message>
        <message>
            <source>Tabs</source>
            <comment>29103</comment>
            <translation>Tabulations</translation>
        </message>
        <message>
            <source>Fonts</source>
            <comment>29104</comment>
            <translation>Polices</translation>
        </message>
        <message>
            <source>Colors</source>
            <comment>29105</comment>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>Printer</source>
            <comment>29106</comment>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>Cursor</source>
            <comment>29110</comment>
            <translation>Curseur</translation>
        </message>
        <message>
            <source>&amp;Block</source>
            <comment>29111</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Bloc</translation>
        </message>
        <message>
            <source>&amp;Underline</source>
            <comment>29112</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Souligné</translation>
        </message>
        <message>
            <source>Sho&amp;w connect time on status bar</source>
            <comment>29113</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Afficher la durée de &amp;connexion dans la barre d'état</translation>
        </message>
        <message>
            <source> &amp;Enable history</source>
            <comment>29114</comment>
            <extracomment>group: Display page</extracomment>
            <translation> Activer l'&amp;historique</translation>
        </message>
        <message>
            <source>&amp;History size:</source>
            <comment>29115</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Taille de l'historique :</translation>
        </message>
        <message>
            <source>K bytes</source>
            <comment>29116</comment>
            <translation>Ko</translation>
        </message>
        <message>
            <source>Re&amp;verse screen colors</source>
            <comment>29117</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Inverser les couleurs de l'écran</translation>
        </message>
        <message>
            <source>&amp;Show 3D screen border</source>
            <comment>29118</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Afficher la bordure &amp;3D de l'écran</translation>
        </message>
        <message>
            <source>Enable &amp;null handling</source>
            <comment>29119</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Activer le traitement des &amp;nuls</translation>
        </message>
        <message>
            <source>&amp;Display nulls as center dots</source>
            <comment>29120</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Afficher les nuls comme &amp;points centrés</translation>
        </message>
        <message>
            <source>Screen</source>
            <comment>29121</comment>
            <translation>Écran</translation>
        </message>
        <message>
            <source>Nulls</source>
            <comment>29122</comment>
            <translation>Nuls</translation>
        </message>
        <message>
            <source>Terminal &amp;type:</source>
            <comment>29130</comment>
            <extracomment>group: Terminal page</extracomment>
            <translation>&amp;Type de terminal :</translation>
        </message>
        <message>
            <source>&amp;Character set:</source>
            <comment>29131</comment>
            <extracomment>group: Terminal page</extracomment>
            <translation>&amp;Jeu de caractères :</translation>
        </message>
        <message>
            <source>The terminal type cannot be changed while the session is connected.</source>
            <comment>29132</comment>
            <translation>Le type de terminal ne peut pas être modifié tant que la session est connectée.</translation>
        </message>
        <message>
            <source>Auto-&amp;repeat</source>
            <comment>29140</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>&amp;Répétition automatique</translation>
        </message>
        <message>
            <source>Function, Alt and Ctrl keys act as</source>
            <comment>29141</comment>
            <translation>Les touches de fonction, Alt et Ctrl agissent comme</translation>
        </message>
        <message>
            <source>&amp;Terminal keys</source>
            <comment>29142</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Touches du &amp;terminal</translation>
        </message>
        <message>
            <source>&amp;Windows keys</source>
            <comment>29143</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Touches &amp;Windows</translation>
        </message>
        <message>
            <source>Auto-re&amp;set</source>
            <comment>29144</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Réinitialisation a&amp;utomatique</translation>
        </message>
        <message>
            <source>Auto-skip &amp;cursor</source>
            <comment>29145</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Saut automatique du &amp;curseur</translation>
        </message>
        <message>
            <source>Enable type-a&amp;head</source>
            <comment>29146</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Activer la &amp;frappe anticipée</translation>
        </message>
        <message>
            <source>Click the ruler to set or remove a tab stop, or set stops at an interval.</source>
            <comment>29150</comment>
            <translation>Cliquez sur la règle pour placer ou retirer un taquet de tabulation, ou placez des taquets à intervalle régulier.</translation>
        </message>
        <message>
            <source>&amp;Set Tabs</source>
            <comment>29151</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>&amp;Placer les taquets</translation>
        </message>
        <message>
            <source>e&amp;very</source>
            <comment>29152</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>&amp;tous les</translation>
        </message>
        <message>
            <source>spaces</source>
            <comment>29153</comment>
            <translation>espaces</translation>
        </message>
        <message>
            <source>&amp;Clear Tabs</source>
            <comment>29154</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>&amp;Effacer les taquets</translation>
        </message>
        <message>
            <source>Font size</source>
            <comment>29160</comment>
            <translation>Taille de la police</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <comment>29161</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>&amp;Largeur :</translation>
        </message>
        <message>
            <source>&amp;Height:</source>
            <comment>29162</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>&amp;Hauteur :</translation>
        </message>
        <message>
            <source>&amp;Minimum width:</source>
            <comment>29163</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Largeur &amp;minimale :</translation>
        </message>
        <message>
            <source>M&amp;inimum height:</source>
            <comment>29164</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Hauteur m&amp;inimale :</translation>
        </message>
        <message>
            <source>A&amp;uto-size fonts to session window size</source>
            <comment>29165</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>&amp;Adapter automatiquement la police à la fenêtre de session</translation>
        </message>
        <message>
            <source>&amp;Snap session window to font size</source>
            <comment>29166</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Ajuster la &amp;fenêtre de session à la police</translation>
        </message>
        <message>
            <source>Preview of normal text</source>
            <comment>29167</comment>
            <translation>Aperçu du texte normal</translation>
        </message>
        <message>
            <source>Cu&amp;rrent color scheme:</source>
            <comment>29170</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Jeu de couleurs actuel :</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>29171</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Enregistrer</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <comment>29172</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <comment>29173</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Supprime&amp;r</translation>
        </message>
        <message>
            <source>&amp;Attribute:</source>
            <comment>29174</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Attribut :</translation>
        </message>
        <message>
            <source>Foreground</source>
            <comment>29175</comment>
            <translation>Premier plan</translation>
        </message>
        <message>
            <source>Background</source>
            <comment>29176</comment>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Set &amp;Custom...</source>
            <comment>29177</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Personnaliser...</translation>
        </message>
        <message>
            <source>Set C&amp;ustom...</source>
            <comment>29178</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Perso&amp;nnaliser...</translation>
        </message>
        <message>
            <source>Enable b&amp;linking</source>
            <comment>29179</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Activer le &amp;clignotement</translation>
        </message>
        <message>
            <source>Enable &amp;multiple background colors</source>
            <comment>29180</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Activer plusieurs couleurs de &amp;fond</translation>
        </message>
        <message>
            <source>Set to De&amp;fault Terminal Colors</source>
            <comment>29181</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Couleurs par &amp;défaut du terminal</translation>
        </message>
        <message>
            <source>Save Color Scheme</source>
            <comment>29182</comment>
            <translation>Enregistrer le jeu de couleurs</translation>
        </message>
        <message>
            <source>Color &amp;scheme name:</source>
            <comment>29183</comment>
            <extracomment>group: Save scheme</extracomment>
            <translation>&amp;Nom du jeu de couleurs :</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <comment>29184</comment>
            <translation>Couleur personnalisée</translation>
        </message>
        <message>
            <source>Normal mode</source>
            <comment>29190</comment>
            <translation>Mode normal</translation>
        </message>
        <message>
            <source>Alternate mode</source>
            <comment>29191</comment>
            <translation>Mode secondaire</translation>
        </message>
        <message>
            <source>&amp;Use default font</source>
            <comment>29192</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>&amp;Utiliser la police par défaut</translation>
        </message>
        <message>
            <source>&amp;Set Font...</source>
            <comment>29193</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>&amp;Choisir la police...</translation>
        </message>
        <message>
            <source>Use &amp;default font</source>
            <comment>29194</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Utiliser la police par &amp;défaut</translation>
        </message>
        <message>
            <source>Se&amp;t Font...</source>
            <comment>29195</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>C&amp;hoisir la police...</translation>
        </message>
        <message>
            <source>Font:</source>
            <comment>29196</comment>
            <translation>Police :</translation>
        </message>
        <message>
            <source>Size:</source>
            <comment>29197</comment>
            <translation>Taille :</translation>
        </message>
        <message>
            <source>Style:</source>
            <comment>29198</comment>
            <translation>Style :</translation>
        </message>
        <message>
            <source>Send &amp;form feed at end of print job</source>
            <comment>29199</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Envoyer un saut de page en &amp;fin d'impression</translation>
        </message>
        <message>
            <source>Keyboard Maps</source>
            <comment>29200</comment>
            <translation>Claviers</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <comment>29201</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Afficher :</translation>
        </message>
        <message>
            <source>Current &amp;keyboard map:</source>
            <comment>29202</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Clavier actuel :</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <comment>29203</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Modifier...</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <comment>29204</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Nouveau...</translation>
        </message>
        <message>
            <source>&amp;Delete...</source>
            <comment>29205</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Supprimer...</translation>
        </message>
        <message>
            <source> &amp;Locations...</source>
            <comment>29206</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation> &amp;Emplacements...</translation>
        </message>
        <message>
            <source>The keyboard map %1 could not be deleted.</source>
            <comment>29207</comment>
            <translation>Impossible de supprimer le clavier %1.</translation>
        </message>
        <message>
            <source>VelkorMouse</source>
            <comment>29210</comment>
            <translation>VelkorMouse</translation>
        </message>
        <message>
            <source>Select a mouse event and a corresponding mouse action.</source>
            <comment>29211</comment>
            <translation>Sélectionnez un événement de souris et l'action de souris correspondante.</translation>
        </message>
        <message>
            <source>Mouse event</source>
            <comment>29212</comment>
            <translation>Événement de souris</translation>
        </message>
        <message>
            <source>Mouse action</source>
            <comment>29213</comment>
            <translation>Action de souris</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <comment>29214</comment>
            <translation>Raccourcis</translation>
        </message>
        <message>
            <source>Enable &amp;screen hotkeys</source>
            <comment>29215</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Activer les raccourcis d'é&amp;cran</translation>
        </message>
        <message>
            <source>Enable Velkor &amp;Buttons hotkeys</source>
            <comment>29216</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Activer les raccourcis des &amp;boutons Velkor</translation>
        </message>
        <message>
            <source>At end of action</source>
            <comment>29217</comment>
            <translation>À la fin de l'action</translation>
        </message>
        <message>
            <source>&amp;Edit/Debug Macro</source>
            <comment>29218</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>&amp;Modifier/déboguer la macro</translation>
        </message>
        <message>
            <source>T&amp;ype end-of-line character</source>
            <comment>29219</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>&amp;Taper le caractère de fin de ligne</translation>
        </message>
        <message>
            <source>Austria</source>
            <comment>31150</comment>
            <translation>Autriche</translation>
        </message>
        <message>
            <source>Belgium</source>
            <comment>31151</comment>
            <translation>Belgique</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>31152</comment>
            <translation>Brésil</translation>
        </message>
        <message>
            <source>Canada Bilingual</source>
            <comment>31153</comment>
            <translation>Canada bilingue</translation>
        </message>
        <message>
            <source>Denmark</source>
            <comment>31154</comment>
            <translation>Danemark</translation>
        </message>
        <message>
            <source>Finland</source>
            <comment>31155</comment>
            <translation>Finlande</translation>
        </message>
        <message>
            <source>France</source>
            <comment>31156</comment>
            <translation>France</translation>
        </message>
        <message>
            <source>Germany</source>
            <comment>31157</comment>
            <translation>Allemagne</translation>
        </message>
        <message>
            <source>Italy</source>
            <comment>31158</comment>
            <translation>Italie</translation>
        </message>
        <message>
            <source>Latin America</source>
            <comment>31159</comment>
            <translation>Amérique latine</translation>
        </message>
        <message>
            <source>Multinational</source>
            <comment>31160</comment>
            <translation>Multinational</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>31161</comment>
            <translation>Pays-Bas</translation>
        </message>
        <message>
            <source>Norway</source>
            <comment>31162</comment>
            <translation>Norvège</translation>
        </message>
        <message>
            <source>Portugal</source>
            <comment>31163</comment>
            <translation>Portugal</translation>
        </message>
        <message>
            <source>Spain</source>
            <comment>31164</comment>
            <translation>Espagne</translation>
        </message>
        <message>
            <source>Sweden</source>
            <comment>31165</comment>
            <translation>Suède</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>31166</comment>
            <translation>Royaume-Uni</translation>
        </message>
        <message>
            <source>United States</source>
            <comment>31167</comment>
            <translation>États-Unis</translation>
        </message>
        <message>
            <source>Text Selection</source>
            <comment>31236</comment>
            <translation>Sélection de texte</translation>
        </message>
        <message>
            <source>History</source>
            <comment>31237</comment>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Protected Highlighted Alpha</source>
            <comment>31238</comment>
            <translation>Protégé, en surbrillance, alphanumérique</translation>
        </message>
        <message>
            <source>Protected Highlighted Numeric</source>
            <comment>31239</comment>
            <translation>Protégé, en surbrillance, numérique</translation>
        </message>
        <message>
            <source>Unprotected Highlighted Alpha</source>
            <comment>31240</comment>
            <translation>Non protégé, en surbrillance, alphanumérique</translation>
        </message>
        <message>
            <source>Unprotected Highlighted Numeric</source>
            <comment>31241</comment>
            <translation>Non protégé, en surbrillance, numérique</translation>
        </message>
        <message>
            <source>Protected Normal Alpha</source>
            <comment>31242</comment>
            <translation>Protégé, normal, alphanumérique</translation>
        </message>
        <message>
            <source>Protected Normal Numeric</source>
            <comment>31243</comment>
            <translation>Protégé, normal, numérique</translation>
        </message>
        <message>
            <source>Unprotected Normal Alpha</source>
            <comment>31244</comment>
            <translation>Non protégé, normal, alphanumérique</translation>
        </message>
        <message>
            <source>Unprotected Normal Numeric</source>
            <comment>31245</comment>
            <translation>Non protégé, normal, numérique</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>31246</comment>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Red</source>
            <comment>31247</comment>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Pink</source>
            <comment>31248</comment>
            <translation>Rose</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>31249</comment>
            <translation>Vert</translation>
        </message>
        <message>
            <source>Turquoise</source>
            <comment>31250</comment>
            <translation>Turquoise</translation>
        </message>
        <message>
            <source>Yellow</source>
            <comment>31251</comment>
            <translation>Jaune</translation>
        </message>
        <message>
            <source>White</source>
            <comment>31252</comment>
            <translation>Blanc</translation>
        </message>
        <message>
            <source>Operator Information Area</source>
            <comment>31253</comment>
            <translation>Zone d'information de l'opérateur</translation>
        </message>
        <message>
            <source>All Keyboard Maps</source>
            <comment>32809</comment>
            <translation>Tous les claviers</translation>
        </message>
        <message>
            <source>Workgroup Keyboard Maps</source>
            <comment>32810</comment>
            <translation>Claviers du groupe de travail</translation>
        </message>
        <message>
            <source>User Keyboard  Maps</source>
            <comment>32811</comment>
            <translation>Claviers de l'utilisateur</translation>
        </message>
        <message>
            <source>&lt;Default keyboard map&gt;</source>
            <comment>32812</comment>
            <translation>&lt;Clavier par défaut&gt;</translation>
        </message>
        <message>
            <source>You cannot edit a macro while another macro is running.
You must stop the currently running macro before you can edit this one.

Do you want to stop the currently running macro?</source>
            <comment>33346</comment>
            <translation>Vous ne pouvez pas modifier une macro pendant qu'une autre macro s'exécute.
Vous devez arrêter la macro en cours avant de pouvoir modifier celle-ci.

Voulez-vous arrêter la macro en cours ?</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Velkor Keswin</source>
            <comment>100</comment>
            <translation>Velkor Keswin</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>101</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <comment>102</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <comment>103</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Ouvrir...	Ctrl+O</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>104</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Enregistrer &amp;sous...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>105</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <comment>106</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <comment>107</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>F&amp;enêtre</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <comment>108</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Cascade</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <comment>109</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Mosaïque</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <comment>110</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Réorganiser les icônes</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>111</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Options</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <comment>112</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Options...</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>113</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Langue...</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>114</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Aide</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>115</comment>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Sessions (*.vlw)</source>
            <comment>116</comment>
            <translation>Sessions (*.vlw)</translation>
        </message>
        <message>
            <source>Open Session</source>
            <comment>117</comment>
            <translation>Ouvrir une session</translation>
        </message>
        <message>
            <source>Save Session As</source>
            <comment>118</comment>
            <translation>Enregistrer la session sous</translation>
        </message>
        <message>
            <source>No session module is installed that can open this file.</source>
            <comment>119</comment>
            <translation>Aucun module de session installé ne peut ouvrir ce fichier.</translation>
        </message>
        <message>
            <source>The session did not open: %1</source>
            <comment>121</comment>
            <translation>La session ne s'est pas ouverte : %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>122</comment>
            <translation>Option inconnue : %1</translation>
        </message>
        <message>
            <source>Usage: keswin [--no-prompt] [--single-window] [--macro FILE] [SESSION.vlw ...]</source>
            <comment>123</comment>
            <translation>Utilisation : keswin [--no-prompt] [--single-window] [--macro FICHIER] [SESSION.vlw ...]</translation>
        </message>
        <message>
            <source>The module inventory is not installed; no session can be made.</source>
            <comment>124</comment>
            <translation>L'inventaire des modules n'est pas installé ; aucune session ne peut être créée.</translation>
        </message>
        <message>
            <source>The macro %1 failed: %2</source>
            <comment>125</comment>
            <translation>La macro %1 a échoué : %2</translation>
        </message>
        <message>
            <source>A macro runs against a session: name a session file after the macro.</source>
            <comment>126</comment>
            <translation>Une macro s'exécute dans une session : indiquez un fichier de session après la macro.</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>130</comment>
            <translation>Options</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>131</comment>
            <translation>Fermeture</translation>
        </message>
        <message>
            <source>&amp;Warn when closing a connected session</source>
            <comment>132</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>&amp;Avertir à la fermeture d'une session connectée</translation>
        </message>
        <message>
            <source>When a changed session &amp;closes:</source>
            <comment>133</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>À la &amp;fermeture d'une session modifiée :</translation>
        </message>
        <message>
            <source>Ask whether to save</source>
            <comment>134</comment>
            <translation>Demander</translation>
        </message>
        <message>
            <source>Save without asking</source>
            <comment>135</comment>
            <translation>Enregistrer sans demander</translation>
        </message>
        <message>
            <source>Discard the changes</source>
            <comment>136</comment>
            <translation>Abandonner les modifications</translation>
        </message>
        <message>
            <source>When the host &amp;disconnects:</source>
            <comment>137</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Quand l'hôte se &amp;déconnecte :</translation>
        </message>
        <message>
            <source>Close the session</source>
            <comment>138</comment>
            <translation>Fermer la session</translation>
        </message>
        <message>
            <source>Offer to connect again</source>
            <comment>139</comment>
            <translation>Proposer de se reconnecter</translation>
        </message>
        <message>
            <source>Close Velkor Keswin</source>
            <comment>140</comment>
            <translation>Quitter Velkor Keswin</translation>
        </message>
        <message>
            <source>E&amp;xit when the last session closes</source>
            <comment>141</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>&amp;Quitter à la fermeture de la dernière session</translation>
        </message>
        <message>
            <source>&amp;Flash a minimised session when data arrives</source>
            <comment>142</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Faire &amp;clignoter une session réduite à l'arrivée de données</translation>
        </message>
        <message>
            <source>New sessions</source>
            <comment>143</comment>
            <translation>Nouvelles sessions</translation>
        </message>
        <message>
            <source>Connection &amp;type (empty: ask):</source>
            <comment>144</comment>
            <extracomment>group: New sessions page</extracomment>
            <translation>&amp;Type de connexion (vide : demander) :</translation>
        </message>
        <message>
            <source>&amp;Host name (empty: ask):</source>
            <comment>145</comment>
            <extracomment>group: New sessions page</extracomment>
            <translation>&amp;Nom d'hôte (vide : demander) :</translation>
        </message>
        <message>
            <source>&amp;Keep running after the last session closes</source>
            <comment>146</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Continuer l'&amp;exécution après la fermeture de la dernière session</translation>
        </message>
        <message>
            <source>Folders</source>
            <comment>147</comment>
            <translation>Dossiers</translation>
        </message>
        <message>
            <source>Fo&amp;lder:</source>
            <comment>148</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Dossier :</translation>
        </message>
        <message>
            <source>Sessions</source>
            <comment>149</comment>
            <translation>Sessions</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>150</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Parcourir...</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <comment>151</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Chemin :</translation>
        </message>
        <message>
            <source>&amp;Help Topics</source>
            <comment>152</comment>
            <extracomment>group: Help menu</extracomment>
            <translation>&amp;Rubriques d'aide</translation>
        </message>
        <message>
            <source>When a session opens, its log&amp;in macro:</source>
            <comment>153</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>À l'ouverture d'une session, sa macro de co&amp;nnexion :</translation>
        </message>
        <message>
            <source>Runs</source>
            <comment>154</comment>
            <translation>s'exécute</translation>
        </message>
        <message>
            <source>Opens in the editor</source>
            <comment>155</comment>
            <translation>s'ouvre dans l'éditeur</translation>
        </message>
        <message>
            <source>Is recorded anew</source>
            <comment>156</comment>
            <translation>est enregistrée à nouveau</translation>
        </message>
        <message>
            <source>Mark web &amp;addresses on the screen as links</source>
            <comment>157</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Marquer les adresses &amp;web à l'écran comme liens</translation>
        </message>
        <message>
            <source>Mark &amp;mail addresses on the screen as links</source>
            <comment>158</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Marquer les adresses de &amp;messagerie à l'écran comme liens</translation>
        </message>
        <message>
            <source>A new macro</source>
            <comment>159</comment>
            <translation>Une nouvelle macro</translation>
        </message>
        <message>
            <source>Language</source>
            <comment>160</comment>
            <translation>Langue</translation>
        </message>
        <message>
            <source>&amp;Language of menus, dialogs and messages:</source>
            <comment>161</comment>
            <translation>&amp;Langue des menus, boîtes de dialogue et messages :</translation>
        </message>
        <message>
            <source>English</source>
            <comment>162</comment>
            <translation>English</translation>
        </message>
        <message>
            <source>Deutsch</source>
            <comment>163</comment>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Français</source>
            <comment>164</comment>
            <translation>Français</translation>
        </message>
        <message>
            <source>Español</source>
            <comment>165</comment>
            <translation>Español</translation>
        </message>
        <message>
            <source>A recorded macro</source>
            <comment>166</comment>
            <translation>Une macro enregistrée</translation>
        </message>
        <message>
            <source>File dialogs</source>
            <comment>170</comment>
            <translation>Boîtes de dialogue de fichiers</translation>
        </message>
        <message>
            <source>User keyboard maps</source>
            <comment>171</comment>
            <translation>Claviers de l'utilisateur</translation>
        </message>
        <message>
            <source>Workgroup keyboard maps</source>
            <comment>172</comment>
            <translation>Claviers du groupe de travail</translation>
        </message>
        <message>
            <source>User phone books</source>
            <comment>173</comment>
            <translation>Annuaires de l'utilisateur</translation>
        </message>
        <message>
            <source>Workgroup phone books</source>
            <comment>174</comment>
            <translation>Annuaires du groupe de travail</translation>
        </message>
        <message>
            <source>User macros</source>
            <comment>175</comment>
            <translation>Macros de l'utilisateur</translation>
        </message>
        <message>
            <source>Workgroup macros</source>
            <comment>176</comment>
            <translation>Macros du groupe de travail</translation>
        </message>
    </context>
    <context>
        <name>Personality\Brantix</name>
        <message>
            <source>IBM 3270 Emulation Properties</source>
            <comment>2451</comment>
            <translation>Propriétés de l'émulation IBM 3270</translation>
        </message>
        <message>
            <source>IBM 3278-2</source>
            <comment>2516</comment>
            <translation>IBM 3278-2</translation>
        </message>
        <message>
            <source>IBM 3278-3</source>
            <comment>2517</comment>
            <translation>IBM 3278-3</translation>
        </message>
        <message>
            <source>IBM 3278-4</source>
            <comment>2518</comment>
            <translation>IBM 3278-4</translation>
        </message>
        <message>
            <source>IBM 3278-5</source>
            <comment>2519</comment>
            <translation>IBM 3278-5</translation>
        </message>
        <message>
            <source>IBM 3279-2</source>
            <comment>2520</comment>
            <translation>IBM 3279-2</translation>
        </message>
        <message>
            <source>IBM 3279-3</source>
            <comment>2521</comment>
            <translation>IBM 3279-3</translation>
        </message>
        <message>
            <source>IBM 3278-2E</source>
            <comment>2524</comment>
            <translation>IBM 3278-2E</translation>
        </message>
        <message>
            <source>IBM 3278-3E</source>
            <comment>2525</comment>
            <translation>IBM 3278-3E</translation>
        </message>
        <message>
            <source>IBM 3278-4E</source>
            <comment>2526</comment>
            <translation>IBM 3278-4E</translation>
        </message>
        <message>
            <source>IBM 3278-5E</source>
            <comment>2527</comment>
            <translation>IBM 3278-5E</translation>
        </message>
        <message>
            <source>IBM 3279-2E</source>
            <comment>2528</comment>
            <translation>IBM 3279-2E</translation>
        </message>
        <message>
            <source>IBM 3279-3E</source>
            <comment>2529</comment>
            <translation>IBM 3279-3E</translation>
        </message>
        <message>
            <source>327enu.hlp</source>
            <comment>5122</comment>
            <translation>327enu.hlp</translation>
        </message>
        <message>
            <source>C&amp;lear Unprotected Fields	Alt+Z</source>
            <comment>32761</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>&amp;Effacer les zones non protégées	Alt+Z</translation>
        </message>
    </context>
    <context>
        <name>Personality\Corvane</name>
        <message>
            <source>IBM 3477-FC</source>
            <comment>879</comment>
            <translation>IBM 3477-FC</translation>
        </message>
        <message>
            <source>IBM 3477-FG</source>
            <comment>880</comment>
            <translation>IBM 3477-FG</translation>
        </message>
        <message>
            <source>IBM 3180-2</source>
            <comment>881</comment>
            <translation>IBM 3180-2</translation>
        </message>
        <message>
            <source>IBM 3179-2</source>
            <comment>882</comment>
            <translation>IBM 3179-2</translation>
        </message>
        <message>
            <source>IBM 3196-A1</source>
            <comment>883</comment>
            <translation>IBM 3196-A1</translation>
        </message>
        <message>
            <source>IBM 5292-2</source>
            <comment>884</comment>
            <translation>IBM 5292-2</translation>
        </message>
        <message>
            <source>IBM 5291-1</source>
            <comment>885</comment>
            <translation>IBM 5291-1</translation>
        </message>
        <message>
            <source>IBM 5251-11</source>
            <comment>886</comment>
            <translation>IBM 5251-11</translation>
        </message>
        <message>
            <source>IBM 5250 Emulation Properties</source>
            <comment>2451</comment>
            <translation>Propriétés de l'émulation IBM 5250</translation>
        </message>
        <message>
            <source>525enu.hlp</source>
            <comment>5122</comment>
            <translation>525enu.hlp</translation>
        </message>
        <message>
            <source>Blue Extended</source>
            <comment>31254</comment>
            <translation>Bleu étendu</translation>
        </message>
        <message>
            <source>Red  Extended</source>
            <comment>31255</comment>
            <translation>Rouge étendu</translation>
        </message>
        <message>
            <source>Pink Extended</source>
            <comment>31256</comment>
            <translation>Rose étendu</translation>
        </message>
        <message>
            <source>Green Extended</source>
            <comment>31257</comment>
            <translation>Vert étendu</translation>
        </message>
        <message>
            <source>Turquoise Extended</source>
            <comment>31258</comment>
            <translation>Turquoise étendu</translation>
        </message>
        <message>
            <source>Yellow Extended</source>
            <comment>31259</comment>
            <translation>Jaune étendu</translation>
        </message>
        <message>
            <source>White Extended</source>
            <comment>31260</comment>
            <translation>Blanc étendu</translation>
        </message>
    </context>
</TS>
