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
            <source>Codepage 850 (Multilingual Latin I)</source>
            <comment>12103</comment>
            <translation>Page de codes 850 (multilingue Latin I)</translation>
        </message>
        <message>
            <source>Codepage 852 (Slavic Latin II)</source>
            <comment>12104</comment>
            <translation>Page de codes 852 (slave Latin II)</translation>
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
            <source>Codepage 863 (Canadian-French)</source>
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
            <source>Connection &amp;Properties...</source>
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
            <extracomment>group: Menu bar</extracomment>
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
            <translation>Co&amp;ller	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Keyboard Maps...</source>
            <comment>28841</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>C&amp;laviers...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons...</source>
            <comment>28842</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Boutons Velkor...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons	Alt+B</source>
            <comment>28843</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Bo&amp;utons Velkor	Alt+B</translation>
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
            <translation>É&amp;mulation...</translation>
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
    </context>
</TS>
