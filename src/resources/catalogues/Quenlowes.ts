<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>Framework\Session</name>
        <message>
            <source>Connect Error</source>
            <comment>236</comment>
            <translation>Error de conexión</translation>
        </message>
        <message>
            <source>Connection timed-out.</source>
            <comment>240</comment>
            <translation>Se agotó el tiempo de espera de la conexión.</translation>
        </message>
        <message>
            <source>Connection refused.</source>
            <comment>241</comment>
            <translation>Conexión rechazada.</translation>
        </message>
        <message>
            <source>Connection is no longer valid.</source>
            <comment>242</comment>
            <translation>La conexión ya no es válida.</translation>
        </message>
        <message>
            <source>No Error.</source>
            <comment>243</comment>
            <translation>Ningún error.</translation>
        </message>
        <message>
            <source>Out of memory.</source>
            <comment>244</comment>
            <translation>Memoria insuficiente.</translation>
        </message>
        <message>
            <source>Communication error.</source>
            <comment>245</comment>
            <translation>Error de comunicación.</translation>
        </message>
        <message>
            <source>WINSOCK.DLL not found.</source>
            <comment>246</comment>
            <translation>No se encontró WINSOCK.DLL.</translation>
        </message>
        <message>
            <source>Incorrect WINSOCK.DLL version.</source>
            <comment>247</comment>
            <translation>Versión de WINSOCK.DLL incorrecta.</translation>
        </message>
        <message>
            <source>Unable to connect.</source>
            <comment>248</comment>
            <translation>No se puede conectar.</translation>
        </message>
        <message>
            <source>Host not found.</source>
            <comment>249</comment>
            <translation>No se encontró el host.</translation>
        </message>
        <message>
            <source>Host is unavailable.</source>
            <comment>250</comment>
            <translation>El host no está disponible.</translation>
        </message>
        <message>
            <source>Host is unreachable.</source>
            <comment>251</comment>
            <translation>El host es inaccesible.</translation>
        </message>
        <message>
            <source>Disconnected by host.</source>
            <comment>252</comment>
            <translation>Desconectado por el host.</translation>
        </message>
        <message>
            <source>Network error.</source>
            <comment>253</comment>
            <translation>Error de red.</translation>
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
            <translation>Fil</translation>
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
            <translation>Tiempo de conexión</translation>
        </message>
        <message>
            <source>Macro</source>
            <comment>269</comment>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Wait</source>
            <comment>270</comment>
            <translation>Espera</translation>
        </message>
        <message>
            <source>Record</source>
            <comment>271</comment>
            <translation>Grabación</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>275</comment>
            <translation>Captura</translation>
        </message>
        <message>
            <source>Trace</source>
            <comment>276</comment>
            <translation>Seguimiento</translation>
        </message>
        <message>
            <source>Paused</source>
            <comment>278</comment>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>The settings in %s have changed.&#13;
&#13;
Do you want to save the changes?</source>
            <comment>285</comment>
            <translation>La configuración de %s ha cambiado.&#13;
&#13;
¿Desea guardar los cambios?</translation>
        </message>
        <message>
            <source>&amp;Connect...</source>
            <comment>317</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Conectar...</translation>
        </message>
        <message>
            <source>&amp;Disconnect</source>
            <comment>318</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Desconectar</translation>
        </message>
        <message>
            <source>%s is still connected.  Do you want to disconnect it?</source>
            <comment>319</comment>
            <translation>%s sigue conectado.  ¿Desea desconectarlo?</translation>
        </message>
        <message>
            <source>&amp;Start Trace...</source>
            <comment>3506</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Iniciar segui&amp;miento...</translation>
        </message>
        <message>
            <source>&amp;Stop Trace</source>
            <comment>3507</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Detener segui&amp;miento</translation>
        </message>
        <message>
            <source>Stops the macro recorder and saves the recorded macro
Stop Recording</source>
            <comment>3906</comment>
            <translation>Detiene la grabadora de macros y guarda la macro grabada
Detener grabación</translation>
        </message>
        <message>
            <source>Pause the macro recorder
Pause Recording</source>
            <comment>3907</comment>
            <translation>Pone en pausa la grabadora de macros
Pausar grabación</translation>
        </message>
        <message>
            <source>Stops recording and discards the recorded macro
Abort Recording</source>
            <comment>3908</comment>
            <translation>Detiene la grabación y descarta la macro grabada
Cancelar grabación</translation>
        </message>
        <message>
            <source>Macro Recorder</source>
            <comment>3909</comment>
            <translation>Grabadora de macros</translation>
        </message>
        <message>
            <source>Windows text (ANSI)</source>
            <comment>12100</comment>
            <translation>Texto de Windows (ANSI)</translation>
        </message>
        <message>
            <source>Current Codepage</source>
            <comment>12101</comment>
            <translation>Página de códigos actual</translation>
        </message>
        <message>
            <source>U.S. PC-ASCII</source>
            <comment>12102</comment>
            <translation>PC-ASCII de EE. UU.</translation>
        </message>
        <message>
            <source>Codepage 850 (Multilingual Latin I)</source>
            <comment>12103</comment>
            <translation>Página de códigos 850 (multilingüe Latín I)</translation>
        </message>
        <message>
            <source>Codepage 852 (Slavic Latin II)</source>
            <comment>12104</comment>
            <translation>Página de códigos 852 (eslavo Latín II)</translation>
        </message>
        <message>
            <source>Codepage 855 (Cyrillic)</source>
            <comment>12105</comment>
            <translation>Página de códigos 855 (cirílico)</translation>
        </message>
        <message>
            <source>Codepage 857 (Turkish)</source>
            <comment>12106</comment>
            <translation>Página de códigos 857 (turco)</translation>
        </message>
        <message>
            <source>Codepage 860 (Portuguese)</source>
            <comment>12107</comment>
            <translation>Página de códigos 860 (portugués)</translation>
        </message>
        <message>
            <source>Codepage 861 (Icelandic)</source>
            <comment>12108</comment>
            <translation>Página de códigos 861 (islandés)</translation>
        </message>
        <message>
            <source>Codepage 863 (Canadian-French)</source>
            <comment>12109</comment>
            <translation>Página de códigos 863 (francés canadiense)</translation>
        </message>
        <message>
            <source>Codepage 865 (Nordic)</source>
            <comment>12110</comment>
            <translation>Página de códigos 865 (nórdico)</translation>
        </message>
        <message>
            <source>Codepage 866 (Russian)</source>
            <comment>12111</comment>
            <translation>Página de códigos 866 (ruso)</translation>
        </message>
        <message>
            <source>Codepage 869 (Greek)</source>
            <comment>12112</comment>
            <translation>Página de códigos 869 (griego)</translation>
        </message>
        <message>
            <source>New Session</source>
            <comment>28800</comment>
            <translation>Nueva sesión</translation>
        </message>
        <message>
            <source>What type of connection do you have to the host?</source>
            <comment>28801</comment>
            <translation>¿Qué tipo de conexión tiene con el host?</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <comment>28802</comment>
            <extracomment>group: Wizard buttons</extracomment>
            <translation>&lt; &amp;Atrás</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <comment>28803</comment>
            <extracomment>group: Wizard buttons</extracomment>
            <translation>&amp;Siguiente &gt;</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>28810</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <comment>28811</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Edición</translation>
        </message>
        <message>
            <source>&amp;Connection</source>
            <comment>28812</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Conexión</translation>
        </message>
        <message>
            <source>&amp;Transfer</source>
            <comment>28813</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Transferencia</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>28814</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Opciones</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>28815</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>&amp;Save	Ctrl+S</source>
            <comment>28816</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Guardar	Ctrl+S</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>28817</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Guardar c&amp;omo...</translation>
        </message>
        <message>
            <source>Connection &amp;Properties...</source>
            <comment>28818</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Propiedades de la conexión...</translation>
        </message>
        <message>
            <source>&amp;Online</source>
            <comment>28819</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;En línea</translation>
        </message>
        <message>
            <source>Send &amp;Break</source>
            <comment>28820</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Enviar &amp;interrupción</translation>
        </message>
        <message>
            <source>C&amp;lear Port</source>
            <comment>28821</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>&amp;Limpiar puerto</translation>
        </message>
        <message>
            <source>Local &amp;Echo</source>
            <comment>28822</comment>
            <extracomment>group: Connection menu</extracomment>
            <translation>Eco l&amp;ocal</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <comment>28823</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Opciones...</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>28824</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Idioma...</translation>
        </message>
        <message>
            <source>&amp;Session Options...</source>
            <comment>28825</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Opciones de la &amp;sesión...</translation>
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
            <translation>&amp;Enviar por transferencia de archivos...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Receive...</source>
            <comment>28831</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Recibir por transferencia de archivos...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Drag and Drop...	Alt+D</source>
            <comment>28832</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Transferencia por arrastrar y &amp;soltar...	Alt+D</translation>
        </message>
        <message>
            <source>File Transfer Comma&amp;nd Mode...	Alt+Y</source>
            <comment>28833</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Transferencia en modo de co&amp;mandos...	Alt+Y</translation>
        </message>
        <message>
            <source>&amp;File Transfer Protocol...</source>
            <comment>28834</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Protocolo de transferencia...</translation>
        </message>
        <message>
            <source>File Transfer &amp;Properties...</source>
            <comment>28835</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Propie&amp;dades de la transferencia...</translation>
        </message>
        <message>
            <source>Start &amp;Capture...</source>
            <comment>28836</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Iniciar c&amp;aptura...</translation>
        </message>
        <message>
            <source>Replay Captured &amp;File...</source>
            <comment>28837</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Reproducir archivo capt&amp;urado...</translation>
        </message>
        <message>
            <source>C&amp;opy to File...</source>
            <comment>28838</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Copiar a arc&amp;hivo...</translation>
        </message>
        <message>
            <source>Paste &amp;from File...</source>
            <comment>28839</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Pegar desde ar&amp;chivo...</translation>
        </message>
        <message>
            <source>&amp;Paste	Ctrl+V</source>
            <comment>28840</comment>
            <translation>Pe&amp;gar	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Keyboard Maps...</source>
            <comment>28841</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Asignaciones de &amp;teclado...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons...</source>
            <comment>28842</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Botones Velkor...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons	Alt+B</source>
            <comment>28843</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Botones &amp;Velkor	Alt+B</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>28844</comment>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Copy Table</source>
            <comment>28845</comment>
            <translation>Copiar tabla</translation>
        </message>
        <message>
            <source>Select Screen</source>
            <comment>28846</comment>
            <translation>Seleccionar pantalla</translation>
        </message>
        <message>
            <source>Select Screen + History</source>
            <comment>28847</comment>
            <translation>Seleccionar pantalla e historial</translation>
        </message>
        <message>
            <source>Clear Screen</source>
            <comment>28848</comment>
            <translation>Borrar pantalla</translation>
        </message>
        <message>
            <source>Clear History</source>
            <comment>28849</comment>
            <translation>Borrar historial</translation>
        </message>
        <message>
            <source>Reset Terminal</source>
            <comment>28850</comment>
            <translation>Restablecer terminal</translation>
        </message>
        <message>
            <source>Toggle Terminal Keyboard Popup</source>
            <comment>28851</comment>
            <translation>Mostrar u ocultar el teclado del terminal</translation>
        </message>
        <message>
            <source>Unable to save session settings.</source>
            <comment>33345</comment>
            <translation>No se puede guardar la configuración de la sesión.</translation>
        </message>
        <message>
            <source>Cannot open session settings file.</source>
            <comment>33348</comment>
            <translation>No se puede abrir el archivo de configuración de la sesión.</translation>
        </message>
    </context>
    <context>
        <name>Torvik32</name>
        <message>
            <source>OK</source>
            <comment>1</comment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>2</comment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>9</comment>
            <extracomment>group: Sheet buttons</extracomment>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <comment>12321</comment>
            <extracomment>group: Sheet buttons</extracomment>
            <translation>A&amp;plicar</translation>
        </message>
        <message>
            <source>Help</source>
            <comment>12330</comment>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>The user guide could not be opened: %1</source>
            <comment>12331</comment>
            <translation>No se pudo abrir la guía del usuario: %1</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>57345</comment>
            <translation>Listo</translation>
        </message>
    </context>
</TS>
