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
            <translation>&amp;Edition</translation>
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
            <source>&amp;Macro</source>
            <comment>28826</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Macro</translation>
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
            <source>Unable to save session settings.</source>
            <comment>33345</comment>
            <translation>Impossible d'enregistrer les paramètres de la session.</translation>
        </message>
        <message>
            <source>Cannot open session settings file.</source>
            <comment>33348</comment>
            <translation>Impossible d'ouvrir le fichier de paramètres de la session.</translation>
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
</TS>
