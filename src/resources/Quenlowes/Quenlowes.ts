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
            <source>Codepage 850 (International)</source>
            <comment>12103</comment>
            <translation>Página de códigos 850 (internacional)</translation>
        </message>
        <message>
            <source>Codepage 852 (Slavic)</source>
            <comment>12104</comment>
            <translation>Página de códigos 852 (eslavo)</translation>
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
            <source>Codepage 863 (French Canadian)</source>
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
            <source>Communication Method &amp;Properties...</source>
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
            <source>&amp;Macros...</source>
            <comment>28826</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Macros...</translation>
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
            <extracomment>group: Edit menu</extracomment>
            <translation>Pe&amp;gar	Ctrl+V</translation>
        </message>
        <message>
            <source>&amp;Keyboard Maps...</source>
            <comment>28841</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Asignaciones de &amp;teclado...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons...</source>
            <comment>28842</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Botones Velkor...</translation>
        </message>
        <message>
            <source>Velkor &amp;Buttons	Alt+B</source>
            <comment>28843</comment>
            <extracomment>group: Options menu</extracomment>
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
            <source>Toggle Large/Small Popup Keyboard</source>
            <comment>28852</comment>
            <translation>Teclado del terminal grande o pequeño</translation>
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
        <message>
            <source>&amp;OK</source>
            <comment>194</comment>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>All Files|*.*|</source>
            <comment>316</comment>
            <translation>Todos los archivos|*.*|</translation>
        </message>
        <message>
            <source>Session Options</source>
            <comment>400</comment>
            <translation>Opciones de la sesión</translation>
        </message>
        <message>
            <source>User and workgroup macro files must reside in the user and workgroup macro folders, respectively.  You cannot enter a full path to a macro file name here.  Type a file name, with no path information,  to create a new macro file in one of the macro folders.</source>
            <comment>3923</comment>
            <translation>Los archivos de macros de usuario y de grupo de trabajo deben estar en las carpetas de macros de usuario y de grupo de trabajo, respectivamente.  No puede escribir aquí la ruta completa de un archivo de macros.  Escriba un nombre de archivo sin ruta,  para crear un archivo de macros nuevo en una de las carpetas de macros.</translation>
        </message>
        <message>
            <source>A file name MUST be given!</source>
            <comment>3926</comment>
            <translation>¡Se DEBE indicar un nombre de archivo!</translation>
        </message>
        <message>
            <source>Macros cannot run: the script engine is not installed.</source>
            <comment>3940</comment>
            <translation>No se pueden ejecutar macros: el motor de scripts no está instalado.</translation>
        </message>
        <message>
            <source>The macro file %1 cannot be read.</source>
            <comment>3941</comment>
            <translation>No se puede leer el archivo de macros %1.</translation>
        </message>
        <message>
            <source>The macro did not run.</source>
            <comment>3942</comment>
            <translation>La macro no se ejecutó.</translation>
        </message>
        <message>
            <source>vloenu.hlp</source>
            <comment>5119</comment>
            <translation>vloenu.hlp</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>28860</comment>
            <translation>Captura</translation>
        </message>
        <message>
            <source>&amp;Default capture file name:</source>
            <comment>28861</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Nombre pre&amp;determinado del archivo de captura:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>28862</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>E&amp;xaminar...</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>28863</comment>
            <translation>Captura</translation>
        </message>
        <message>
            <source>&amp;Text only</source>
            <comment>28864</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Sólo &amp;texto</translation>
        </message>
        <message>
            <source>All &amp;incoming data</source>
            <comment>28865</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Todos los datos &amp;entrantes</translation>
        </message>
        <message>
            <source>&amp;End of line handling:</source>
            <comment>28866</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>Tratamiento de &amp;fin de línea:</translation>
        </message>
        <message>
            <source>When the file exists</source>
            <comment>28867</comment>
            <translation>Si el archivo existe</translation>
        </message>
        <message>
            <source>&amp;Overwrite the file</source>
            <comment>28868</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Sobrescribir el archivo</translation>
        </message>
        <message>
            <source>Appe&amp;nd to the file</source>
            <comment>28869</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>A&amp;gregar al archivo</translation>
        </message>
        <message>
            <source>&amp;Prompt whether to overwrite or append</source>
            <comment>28870</comment>
            <extracomment>group: Capture page</extracomment>
            <translation>&amp;Preguntar si sobrescribir o agregar</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>28871</comment>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Replace blank lines with</source>
            <comment>28872</comment>
            <translation>Reemplazar líneas en blanco por</translation>
        </message>
        <message>
            <source>Characters</source>
            <comment>28873</comment>
            <translation>Caracteres</translation>
        </message>
        <message>
            <source>Lines</source>
            <comment>28874</comment>
            <translation>Líneas</translation>
        </message>
        <message>
            <source>Pause</source>
            <comment>28875</comment>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>&amp;Wait for the host to echo the character</source>
            <comment>28876</comment>
            <translation>&amp;Esperar a que el host devuelva el carácter</translation>
        </message>
        <message>
            <source>Wait for the host to echo the line</source>
            <comment>28877</comment>
            <translation>Esperar a que el host devuelva la línea</translation>
        </message>
        <message>
            <source>ms</source>
            <comment>28878</comment>
            <translation>ms</translation>
        </message>
        <message>
            <source>Character Conversion</source>
            <comment>28879</comment>
            <translation>Conversión de caracteres</translation>
        </message>
        <message>
            <source>Convert international characters</source>
            <comment>28880</comment>
            <translation>Convertir caracteres internacionales</translation>
        </message>
        <message>
            <source>During pa&amp;stes and captures</source>
            <comment>28881</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>Al pegar y &amp;capturar</translation>
        </message>
        <message>
            <source>During file &amp;transfers</source>
            <comment>28882</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>En las &amp;transferencias de archivos</translation>
        </message>
        <message>
            <source>&amp;Character set for files on your computer:</source>
            <comment>28883</comment>
            <extracomment>group: Character Conversion page</extracomment>
            <translation>&amp;Juego de caracteres de los archivos de su equipo:</translation>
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
            <translation>Archivo de macros de &amp;usuario:</translation>
        </message>
        <message>
            <source>&amp;Workgroup macro file name:</source>
            <comment>28886</comment>
            <extracomment>group: Macros page</extracomment>
            <translation>Archivo de macros de &amp;grupo de trabajo:</translation>
        </message>
        <message>
            <source>Default Handling</source>
            <comment>32821</comment>
            <translation>Tratamiento predeterminado</translation>
        </message>
        <message>
            <source>No Special Handling</source>
            <comment>32822</comment>
            <translation>Sin tratamiento especial</translation>
        </message>
        <message>
            <source>Send Carriage Return (CR)</source>
            <comment>32823</comment>
            <translation>Enviar retorno de carro (CR)</translation>
        </message>
        <message>
            <source>Send Line Feed (LF)</source>
            <comment>32824</comment>
            <translation>Enviar avance de línea (LF)</translation>
        </message>
        <message>
            <source>Send Carriage Return / Line Feed (CR/LF)</source>
            <comment>32825</comment>
            <translation>Enviar retorno de carro / avance de línea (CR/LF)</translation>
        </message>
        <message>
            <source>Save Carriage Return (CR)</source>
            <comment>32826</comment>
            <translation>Guardar retorno de carro (CR)</translation>
        </message>
        <message>
            <source>Save Line Feed (LF)</source>
            <comment>32827</comment>
            <translation>Guardar avance de línea (LF)</translation>
        </message>
        <message>
            <source>Save Carriage Return / Line Feed (CR/LF)</source>
            <comment>32828</comment>
            <translation>Guardar retorno de carro / avance de línea (CR/LF)</translation>
        </message>
        <message>
            <source>Macro recording component (RECORD.DLL) not found.  Unable to start recording.</source>
            <comment>33336</comment>
            <translation>No se encontró el componente de grabación de macros (RECORD.DLL).  No se puede iniciar la grabación.</translation>
        </message>
        <message>
            <source>Unable to initialize macro recording.</source>
            <comment>33337</comment>
            <translation>No se puede inicializar la grabación de macros.</translation>
        </message>
        <message>
            <source>Select Capture file</source>
            <comment>33347</comment>
            <translation>Seleccionar archivo de captura</translation>
        </message>
        <message>
            <source>No file transfer protocols available</source>
            <comment>3775</comment>
            <translation>No hay ningún protocolo de transferencia de archivos disponible</translation>
        </message>
        <message>
            <source>The current file transfer protocol is busy.  Unable to change protocols at this time.</source>
            <comment>3780</comment>
            <translation>El protocolo de transferencia de archivos actual está ocupado.  No se puede cambiar de protocolo en este momento.</translation>
        </message>
        <message>
            <source>Unable to initialize the selected file transfer protocol.</source>
            <comment>3781</comment>
            <translation>No se puede inicializar el protocolo de transferencia de archivos seleccionado.</translation>
        </message>
        <message>
            <source>File Transfer Protocol</source>
            <comment>3782</comment>
            <translation>Protocolo de transferencia de archivos</translation>
        </message>
        <message>
            <source>Select a file transfer protocol for this session.</source>
            <comment>3783</comment>
            <translation>Seleccione un protocolo de transferencia de archivos para esta sesión.</translation>
        </message>
        <message>
            <source>PC Key: </source>
            <comment>1105</comment>
            <translation>Tecla de PC: </translation>
        </message>
        <message>
            <source>Unable to initialize popup keyboards.</source>
            <comment>3784</comment>
            <translation>No se pueden inicializar los teclados emergentes.</translation>
        </message>
        <message>
            <source>Select the file where you want to save all incoming data.  To stop the capture, select Stop Capture on the Tools menu.</source>
            <comment>28890</comment>
            <translation>Seleccione el archivo en el que desea guardar todos los datos entrantes.  Para detener la captura, elija Detener captura en el menú Herramientas.</translation>
        </message>
        <message>
            <source>Select the files you want to paste to the host.  To change the rate at which characters are sent to the host, click the Properties button.</source>
            <comment>28891</comment>
            <translation>Seleccione los archivos que desea pegar en el host.  Para cambiar la velocidad a la que se envían los caracteres al host, haga clic en el botón Propiedades.</translation>
        </message>
        <message>
            <source>Copy screen to &amp;beginning of capture file</source>
            <comment>28892</comment>
            <extracomment>group: Capture dialog</extracomment>
            <translation>Copiar la pantalla al pr&amp;incipio del archivo de captura</translation>
        </message>
        <message>
            <source>&amp;Convert international characters</source>
            <comment>28893</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>&amp;Convertir caracteres internacionales</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>28894</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>&amp;Modificar...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>28895</comment>
            <extracomment>group: Capture dialog; Paste dialog</extracomment>
            <translation>&amp;Propiedades...</translation>
        </message>
        <message>
            <source>The selection could not be written to %s.</source>
            <comment>28896</comment>
            <translation>No se pudo escribir la selección en %s.</translation>
        </message>
        <message>
            <source>Copy to File</source>
            <comment>32804</comment>
            <translation>Copiar a archivo</translation>
        </message>
        <message>
            <source>All Files (*.*)|*.*|Text Files (*.TXT)|*.TXT||</source>
            <comment>32805</comment>
            <translation>Todos los archivos (*.*)|*.*|Archivos de texto (*.TXT)|*.TXT||</translation>
        </message>
        <message>
            <source>Paste from File</source>
            <comment>32817</comment>
            <translation>Pegar desde archivo</translation>
        </message>
        <message>
            <source>&amp;Start Paste</source>
            <comment>32818</comment>
            <extracomment>group: Paste dialog</extracomment>
            <translation>I&amp;niciar pegado</translation>
        </message>
        <message>
            <source>Capture</source>
            <comment>32819</comment>
            <translation>Captura</translation>
        </message>
        <message>
            <source>&amp;Start Capture</source>
            <comment>32820</comment>
            <extracomment>group: Capture dialog</extracomment>
            <translation>I&amp;niciar captura</translation>
        </message>
        <message>
            <source>Stop &amp;Capture</source>
            <comment>32829</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Detener c&amp;aptura</translation>
        </message>
        <message>
            <source>Start &amp;Capture...</source>
            <comment>32830</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Iniciar c&amp;aptura...</translation>
        </message>
        <message>
            <source>Replay captured file</source>
            <comment>33333</comment>
            <translation>Reproducir archivo capturado</translation>
        </message>
        <message>
            <source>All Incoming Data|*.CAP|Text Files|*.TXT|All Files|*.*|</source>
            <comment>33334</comment>
            <translation>Todos los datos entrantes|*.CAP|Archivos de texto|*.TXT|Todos los archivos|*.*|</translation>
        </message>
        <message>
            <source>Text Files|*.TXT|All Files|*.*|</source>
            <comment>33335</comment>
            <translation>Archivos de texto|*.TXT|Todos los archivos|*.*|</translation>
        </message>
        <message>
            <source>All Incoming Data|*.CAP|Text Only|*.TXT|</source>
            <comment>33341</comment>
            <translation>Todos los datos entrantes|*.CAP|Sólo texto|*.TXT|</translation>
        </message>
        <message>
            <source>Characters will be converted from host characters to %s characters.</source>
            <comment>33342</comment>
            <translation>Los caracteres se convertirán de caracteres del host a caracteres %s.</translation>
        </message>
        <message>
            <source>Characters will be converted from %s characters to host characters.</source>
            <comment>33343</comment>
            <translation>Los caracteres se convertirán de caracteres %s a caracteres del host.</translation>
        </message>
        <message>
            <source>Characters will not be converted.</source>
            <comment>33344</comment>
            <translation>Los caracteres no se convertirán.</translation>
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
            <translation>Macro nueva</translation>
        </message>
        <message>
            <source>Existing Macros</source>
            <comment>150</comment>
            <translation>Macros existentes</translation>
        </message>
        <message>
            <source>User Macro File</source>
            <comment>3909</comment>
            <translation>Archivo de macros de usuario</translation>
        </message>
        <message>
            <source>Workgroup Macro File</source>
            <comment>3910</comment>
            <translation>Archivo de macros de grupo de trabajo</translation>
        </message>
        <message>
            <source>Other Macro File</source>
            <comment>3911</comment>
            <translation>Otro archivo de macros</translation>
        </message>
        <message>
            <source>Predefined Session Macros</source>
            <comment>3912</comment>
            <translation>Macros de sesión predefinidas</translation>
        </message>
        <message>
            <source>Compatible Script</source>
            <comment>3913</comment>
            <translation>Script compatible</translation>
        </message>
        <message>
            <source>&lt;no file selected&gt;</source>
            <comment>3914</comment>
            <translation>&lt;ningún archivo seleccionado&gt;</translation>
        </message>
        <message>
            <source>Stop Rec&amp;ording</source>
            <comment>3915</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Detener gra&amp;bación</translation>
        </message>
        <message>
            <source>This macro is run automatically when the session is opened.</source>
            <comment>3916</comment>
            <translation>Esta macro se ejecuta automáticamente al abrir la sesión.</translation>
        </message>
        <message>
            <source>This macro is run when a session is about to close.  If Cancel is set to TRUE, the disconnect dialog will not appear.</source>
            <comment>3917</comment>
            <translation>Esta macro se ejecuta cuando una sesión está a punto de cerrarse.  Si Cancel se establece en TRUE, no aparece el cuadro de desconexión.</translation>
        </message>
        <message>
            <source>There is no User Macro File specified for this session.  You can specify one from the Macros tab of the Session Options dialog on the Properties menu.</source>
            <comment>3918</comment>
            <translation>No se ha especificado ningún archivo de macros de usuario para esta sesión.  Puede especificar uno en la ficha Macros del cuadro Opciones de la sesión del menú Propiedades.</translation>
        </message>
        <message>
            <source>There is no Workgroup Macro File specified for this session.  You can specify one from the Macros tab of the Session Options dialog on the Properties menu.</source>
            <comment>3919</comment>
            <translation>No se ha especificado ningún archivo de macros de grupo de trabajo para esta sesión.  Puede especificar uno en la ficha Macros del cuadro Opciones de la sesión del menú Propiedades.</translation>
        </message>
        <message>
            <source>Select a compatible Velkor script file using the Browse button below.</source>
            <comment>3920</comment>
            <translation>Seleccione un archivo de script Velkor compatible con el botón Examinar de abajo.</translation>
        </message>
        <message>
            <source>Macro Files|*.vlm||</source>
            <comment>3921</comment>
            <translation>Archivos de macros|*.vlm||</translation>
        </message>
        <message>
            <source>Compatible Script Files|*.vsl||</source>
            <comment>3922</comment>
            <translation>Archivos de script compatibles|*.vsl||</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <comment>3924</comment>
            <translation>Iniciar grabación</translation>
        </message>
        <message>
            <source>A macro named</source>
            <comment>3930</comment>
            <translation>Ya existe una macro llamada</translation>
        </message>
        <message>
            <source>already exists.  Overwrite the existing macro?</source>
            <comment>3931</comment>
            <translation>.  ¿Desea sobrescribir la macro existente?</translation>
        </message>
        <message>
            <source>%s has just been translated to %s, a standalone macro in VML (Velkor Macro Language).

To execute the translated macro now, click OK.

To review the macro, click Cancel. Then select the macro in the standard way: from the Macros dialog, select Other Macro File, Browse, %s, and then click OK. When you return to the Macros dialog, click Edit/Debug to review the macro or Run to execute it.</source>
            <comment>3932</comment>
            <translation>%s se acaba de traducir a %s, una macro independiente en VML (Velkor Macro Language).

Para ejecutar ahora la macro traducida, haga clic en Aceptar.

Para revisar la macro, haga clic en Cancelar. Después seleccione la macro de la forma habitual: en el cuadro Macros, elija Otro archivo de macros, Examinar, %s y haga clic en Aceptar. De vuelta en el cuadro Macros, haga clic en Editar/Depurar para revisar la macro o en Ejecutar para ejecutarla.</translation>
        </message>
        <message>
            <source>File error translating selected compatible script.</source>
            <comment>3933</comment>
            <translation>Error de archivo al traducir el script compatible seleccionado.</translation>
        </message>
        <message>
            <source>Macros &amp;available in:</source>
            <comment>3950</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Macros &amp;disponibles en:</translation>
        </message>
        <message>
            <source>&amp;Macro name:</source>
            <comment>3951</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Nombre de la &amp;macro:</translation>
        </message>
        <message>
            <source>File name:</source>
            <comment>3952</comment>
            <translation>Nombre de archivo:</translation>
        </message>
        <message>
            <source>Description:</source>
            <comment>3953</comment>
            <translation>Descripción:</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>3954</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>E&amp;xaminar...</translation>
        </message>
        <message>
            <source>&amp;Edit/Debug</source>
            <comment>3955</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Editar/Depurar</translation>
        </message>
        <message>
            <source>&amp;Create</source>
            <comment>3956</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>&amp;Crear</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>3957</comment>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>&amp;Debug Mode</source>
            <comment>3958</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Modo de de&amp;puración</translation>
        </message>
        <message>
            <source>&amp;Name:</source>
            <comment>3959</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>&amp;Nombre:</translation>
        </message>
        <message>
            <source>&amp;Insert Copy of...</source>
            <comment>3960</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>&amp;Insertar copia de...</translation>
        </message>
        <message>
            <source>Insert &amp;Call to...</source>
            <comment>3961</comment>
            <extracomment>group: New Macro dialog</extracomment>
            <translation>Insertar &amp;llamada a...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>3962</comment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>3963</comment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>A new macro</source>
            <comment>3964</comment>
            <translation>Una macro nueva</translation>
        </message>
        <message>
            <source>A recorded macro</source>
            <comment>3965</comment>
            <translation>Una macro grabada</translation>
        </message>
        <message>
            <source>&amp;Stop Macro</source>
            <comment>33338</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>De&amp;tener macro</translation>
        </message>
        <message>
            <source>Rec&amp;ord...</source>
            <comment>33339</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>Gra&amp;bar...</translation>
        </message>
        <message>
            <source>&amp;Run</source>
            <comment>33340</comment>
            <extracomment>group: Macros dialog</extracomment>
            <translation>E&amp;jecutar</translation>
        </message>
    </context>
    <context>
        <name>Emulator\TextDisplay</name>
        <message>
            <source>Unable to start Mail application.  Make sure your mail application is installed correctly.</source>
            <comment>258</comment>
            <translation>No se puede iniciar la aplicación de correo.  Compruebe que su aplicación de correo está instalada correctamente.</translation>
        </message>
        <message>
            <source>This session contains a script from a previous version of Velkor. Should it be converted?  Answering "No" will remove the script mapping.</source>
            <comment>260</comment>
            <translation>Esta sesión contiene un script de una versión anterior de Velkor. ¿Desea convertirlo?  Si responde "No", se quitará la asignación del script.</translation>
        </message>
        <message>
            <source>Connected to %1</source>
            <comment>266</comment>
            <translation>Conectado a %1</translation>
        </message>
        <message>
            <source>Disconnected</source>
            <comment>267</comment>
            <translation>Desconectado</translation>
        </message>
        <message>
            <source>Connecting to %1</source>
            <comment>268</comment>
            <translation>Conectando con %1</translation>
        </message>
        <message>
            <source>Print</source>
            <comment>272</comment>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>Auto Print</source>
            <comment>273</comment>
            <translation>Impresión autom.</translation>
        </message>
        <message>
            <source>Controller</source>
            <comment>274</comment>
            <translation>Controlador</translation>
        </message>
        <message>
            <source>Hold</source>
            <comment>277</comment>
            <translation>Retener</translation>
        </message>
        <message>
            <source>Local mode</source>
            <comment>279</comment>
            <translation>Modo local</translation>
        </message>
        <message>
            <source>Reset connection time?</source>
            <comment>280</comment>
            <translation>¿Restablecer el tiempo de conexión?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <comment>281</comment>
            <translation>Desconocido</translation>
        </message>
        <message>
            <source>Reset Terminal</source>
            <comment>3511</comment>
            <translation>Restablecer terminal</translation>
        </message>
        <message>
            <source>Toggle Terminal Keyboard Popup</source>
            <comment>3785</comment>
            <translation>Mostrar u ocultar el teclado del terminal</translation>
        </message>
        <message>
            <source>&amp;Move Cursor Here</source>
            <comment>3900</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Mover el cursor aquí</translation>
        </message>
        <message>
            <source>&amp;Send %1 to Host</source>
            <comment>3902</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Enviar %1 al host</translation>
        </message>
        <message>
            <source>&amp;Send to Host</source>
            <comment>3904</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Enviar al host</translation>
        </message>
        <message>
            <source>&amp;Send Current Word to Host</source>
            <comment>3905</comment>
            <extracomment>group: Pop-up menu</extracomment>
            <translation>&amp;Enviar la palabra actual al host</translation>
        </message>
        <message>
            <source>Another macro is already active.</source>
            <comment>3925</comment>
            <translation>Ya hay otra macro activa.</translation>
        </message>
        <message>
            <source>Copy Table</source>
            <comment>13787</comment>
            <translation>Copiar tabla</translation>
        </message>
        <message>
            <source>Clear Screen</source>
            <comment>32761</comment>
            <translation>Borrar pantalla</translation>
        </message>
        <message>
            <source>Clear History</source>
            <comment>32762</comment>
            <translation>Borrar historial</translation>
        </message>
        <message>
            <source>&amp;Emulation...</source>
            <comment>32764</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Emulación...</translation>
        </message>
        <message>
            <source>Select Screen</source>
            <comment>32780</comment>
            <translation>Seleccionar pantalla</translation>
        </message>
        <message>
            <source>Screen + &amp;History</source>
            <comment>32806</comment>
            <extracomment>group: Print range</extracomment>
            <translation>Pantalla + &amp;historial</translation>
        </message>
        <message>
            <source>Scr&amp;een</source>
            <comment>32807</comment>
            <extracomment>group: Print range</extracomment>
            <translation>&amp;Pantalla</translation>
        </message>
        <message>
            <source>Velkor now supports pop-up menus.  Would you like to change your VelkorMouse settings to use pop-up menus?</source>
            <comment>32814</comment>
            <translation>Velkor admite ahora menús contextuales.  ¿Desea cambiar la configuración de VelkorMouse para usar menús contextuales?</translation>
        </message>
        <message>
            <source>Toggle Large/Small Popup Keyboard</source>
            <comment>32902</comment>
            <translation>Alternar teclado emergente grande/pequeño</translation>
        </message>
        <message>
            <source>Toggle Wide/Compressed Display</source>
            <comment>32905</comment>
            <translation>Alternar pantalla ancha/comprimida</translation>
        </message>
        <message>
            <source>Change Font Properties</source>
            <comment>32906</comment>
            <translation>Cambiar propiedades de fuente</translation>
        </message>
        <message>
            <source>Change Color Properties</source>
            <comment>32907</comment>
            <translation>Cambiar propiedades de color</translation>
        </message>
        <message>
            <source>Select Screen + History</source>
            <comment>57642</comment>
            <translation>Seleccionar pantalla + historial</translation>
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
            <translation>&amp;Imprimir...</translation>
        </message>
        <message>
            <source>Print Di&amp;rect</source>
            <comment>57608</comment>
            <translation>Imprimir &amp;directamente</translation>
        </message>
        <message>
            <source>Sen&amp;d Mail...</source>
            <comment>57612</comment>
            <translation>Envia&amp;r por correo...</translation>
        </message>
        <message>
            <source>Left Double Click</source>
            <comment>283</comment>
            <translation>Doble clic izquierdo</translation>
        </message>
        <message>
            <source>Alt Left Double Click</source>
            <comment>284</comment>
            <translation>Alt+doble clic izquierdo</translation>
        </message>
        <message>
            <source>Middle Click</source>
            <comment>286</comment>
            <translation>Clic central</translation>
        </message>
        <message>
            <source>Shift Middle Click</source>
            <comment>287</comment>
            <translation>Mayús+clic central</translation>
        </message>
        <message>
            <source>Control Middle Click</source>
            <comment>289</comment>
            <translation>Ctrl+clic central</translation>
        </message>
        <message>
            <source>Alt Middle Click</source>
            <comment>290</comment>
            <translation>Alt+clic central</translation>
        </message>
        <message>
            <source>Middle Double Click</source>
            <comment>291</comment>
            <translation>Doble clic central</translation>
        </message>
        <message>
            <source>Shift Middle Double Click</source>
            <comment>292</comment>
            <translation>Mayús+doble clic central</translation>
        </message>
        <message>
            <source>Control Middle Double Click</source>
            <comment>293</comment>
            <translation>Ctrl+doble clic central</translation>
        </message>
        <message>
            <source>Alt Middle Double Click</source>
            <comment>294</comment>
            <translation>Alt+doble clic central</translation>
        </message>
        <message>
            <source>Right Click</source>
            <comment>295</comment>
            <translation>Clic derecho</translation>
        </message>
        <message>
            <source>Shift Right Click</source>
            <comment>296</comment>
            <translation>Mayús+clic derecho</translation>
        </message>
        <message>
            <source>Control Right Click</source>
            <comment>297</comment>
            <translation>Ctrl+clic derecho</translation>
        </message>
        <message>
            <source>Alt Right Click</source>
            <comment>298</comment>
            <translation>Alt+clic derecho</translation>
        </message>
        <message>
            <source>Right Double Click</source>
            <comment>299</comment>
            <translation>Doble clic derecho</translation>
        </message>
        <message>
            <source>Shift Right Double Click</source>
            <comment>300</comment>
            <translation>Mayús+doble clic derecho</translation>
        </message>
        <message>
            <source>Control Right Double Click</source>
            <comment>301</comment>
            <translation>Ctrl+doble clic derecho</translation>
        </message>
        <message>
            <source>Alt Right Double Click</source>
            <comment>302</comment>
            <translation>Alt+doble clic derecho</translation>
        </message>
        <message>
            <source>&lt;None&gt;</source>
            <comment>303</comment>
            <translation>&lt;Ninguna&gt;</translation>
        </message>
        <message>
            <source>Display Pop-up Menu</source>
            <comment>304</comment>
            <translation>Mostrar el menú contextual</translation>
        </message>
        <message>
            <source>Move Cursor to Selected Location</source>
            <comment>305</comment>
            <translation>Mover el cursor a la posición seleccionada</translation>
        </message>
        <message>
            <source>Run Macro</source>
            <comment>306</comment>
            <translation>Ejecutar macro</translation>
        </message>
        <message>
            <source>Type End-of-line Character</source>
            <comment>307</comment>
            <translation>Escribir el carácter de fin de línea</translation>
        </message>
        <message>
            <source>Type First Character of Selected Word</source>
            <comment>308</comment>
            <translation>Escribir el primer carácter de la palabra seleccionada</translation>
        </message>
        <message>
            <source>Type Marked Region</source>
            <comment>309</comment>
            <translation>Escribir la región marcada</translation>
        </message>
        <message>
            <source>Type Selected Character</source>
            <comment>310</comment>
            <translation>Escribir el carácter seleccionado</translation>
        </message>
        <message>
            <source>Type Selected Word</source>
            <comment>311</comment>
            <translation>Escribir la palabra seleccionada</translation>
        </message>
        <message>
            <source>Type Selected Word as Key</source>
            <comment>312</comment>
            <translation>Escribir la palabra seleccionada como tecla</translation>
        </message>
        <message>
            <source>Type Enter Key</source>
            <comment>313</comment>
            <translation>Enviar la tecla Intro</translation>
        </message>
        <message>
            <source>Map not active when disconnected.</source>
            <comment>13773</comment>
            <translation>La asignación de teclado no está activa sin conexión.</translation>
        </message>
    </context>
    <context>
        <name>Emulator\Dialogs</name>
        <message>
            <source>Unable to Initialize.</source>
            <comment>256</comment>
            <translation>No se puede inicializar.</translation>
        </message>
        <message>
            <source>Permanently delete %1?</source>
            <comment>257</comment>
            <translation>¿Eliminar %1 definitivamente?</translation>
        </message>
        <message>
            <source>Warning: The following previously defined macros no longer exist</source>
            <comment>259</comment>
            <translation>Advertencia: las siguientes macros definidas anteriormente ya no existen</translation>
        </message>
        <message>
            <source>already exists. Overwrite scheme?</source>
            <comment>288</comment>
            <translation>ya existe. ¿Sobrescribir el esquema?</translation>
        </message>
        <message>
            <source>%1 x %2 sample font</source>
            <comment>2852</comment>
            <translation>Fuente de muestra %1 x %2</translation>
        </message>
        <message>
            <source>Delete scheme:</source>
            <comment>2853</comment>
            <translation>Eliminar esquema:</translation>
        </message>
        <message>
            <source>vloenu.hlp</source>
            <comment>5119</comment>
            <translation>vloenu.hlp</translation>
        </message>
        <message>
            <source>Internet links</source>
            <comment>21241</comment>
            <translation>Vínculos de Internet</translation>
        </message>
        <message>
            <source>E-mail links</source>
            <comment>21242</comment>
            <translation>Vínculos de correo electrónico</translation>
        </message>
        <message>
            <source>Display</source>
            <comment>29100</comment>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Terminal</source>
            <comment>29101</comment>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Keyboard</source>
            <comment>29102</comment>
            <translation>Teclado</translation>
        </message>
        <message>
            <source>Tabs</source>
            <comment>29103</comment>
            <translation>Tabulaciones</translation>
        </message>
        <message>
            <source>Fonts</source>
            <comment>29104</comment>
            <translation>Fuentes</translation>
        </message>
        <message>
            <source>Colors</source>
            <comment>29105</comment>
            <translation>Colores</translation>
        </message>
        <message>
            <source>Printer</source>
            <comment>29106</comment>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>Cursor</source>
            <comment>29110</comment>
            <translation>Cursor</translation>
        </message>
        <message>
            <source>&amp;Block</source>
            <comment>29111</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Bloque</translation>
        </message>
        <message>
            <source>&amp;Underline</source>
            <comment>29112</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Subrayado</translation>
        </message>
        <message>
            <source>Sho&amp;w connect time on status bar</source>
            <comment>29113</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Mostrar el tiempo de conexión en la barra de estado</translation>
        </message>
        <message>
            <source> &amp;Enable history</source>
            <comment>29114</comment>
            <extracomment>group: Display page</extracomment>
            <translation> &amp;Habilitar historial</translation>
        </message>
        <message>
            <source>&amp;History size:</source>
            <comment>29115</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Tamaño del historial:</translation>
        </message>
        <message>
            <source>K bytes</source>
            <comment>29116</comment>
            <translation>KB</translation>
        </message>
        <message>
            <source>Re&amp;verse screen colors</source>
            <comment>29117</comment>
            <extracomment>group: Display page</extracomment>
            <translation>&amp;Invertir los colores de la pantalla</translation>
        </message>
        <message>
            <source>&amp;Show 3D screen border</source>
            <comment>29118</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Mostrar el borde &amp;3D de la pantalla</translation>
        </message>
        <message>
            <source>Enable &amp;null handling</source>
            <comment>29119</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Habilitar el tratamiento de &amp;nulos</translation>
        </message>
        <message>
            <source>&amp;Display nulls as center dots</source>
            <comment>29120</comment>
            <extracomment>group: Display page</extracomment>
            <translation>Mostrar los nulos como &amp;puntos centrados</translation>
        </message>
        <message>
            <source>Screen</source>
            <comment>29121</comment>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Nulls</source>
            <comment>29122</comment>
            <translation>Nulos</translation>
        </message>
        <message>
            <source>Terminal &amp;type:</source>
            <comment>29130</comment>
            <extracomment>group: Terminal page</extracomment>
            <translation>&amp;Tipo de terminal:</translation>
        </message>
        <message>
            <source>&amp;Character set:</source>
            <comment>29131</comment>
            <extracomment>group: Terminal page</extracomment>
            <translation>&amp;Juego de caracteres:</translation>
        </message>
        <message>
            <source>The terminal type cannot be changed while the session is connected.</source>
            <comment>29132</comment>
            <translation>El tipo de terminal no se puede cambiar mientras la sesión está conectada.</translation>
        </message>
        <message>
            <source>Auto-&amp;repeat</source>
            <comment>29140</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>&amp;Repetición automática</translation>
        </message>
        <message>
            <source>Function, Alt and Ctrl keys act as</source>
            <comment>29141</comment>
            <translation>Las teclas de función, Alt y Ctrl actúan como</translation>
        </message>
        <message>
            <source>&amp;Terminal keys</source>
            <comment>29142</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Teclas del &amp;terminal</translation>
        </message>
        <message>
            <source>&amp;Windows keys</source>
            <comment>29143</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Teclas de &amp;Windows</translation>
        </message>
        <message>
            <source>Auto-re&amp;set</source>
            <comment>29144</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Restablecimiento a&amp;utomático</translation>
        </message>
        <message>
            <source>Auto-skip &amp;cursor</source>
            <comment>29145</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Salto automático del &amp;cursor</translation>
        </message>
        <message>
            <source>Enable type-a&amp;head</source>
            <comment>29146</comment>
            <extracomment>group: Keyboard page</extracomment>
            <translation>Habilitar la escritura &amp;anticipada</translation>
        </message>
        <message>
            <source>Click the ruler to set or remove a tab stop, or set stops at an interval.</source>
            <comment>29150</comment>
            <translation>Haga clic en la regla para poner o quitar una tabulación, o ponga tabulaciones a intervalos regulares.</translation>
        </message>
        <message>
            <source>&amp;Set Tabs</source>
            <comment>29151</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>&amp;Poner tabulaciones</translation>
        </message>
        <message>
            <source>e&amp;very</source>
            <comment>29152</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>&amp;cada</translation>
        </message>
        <message>
            <source>spaces</source>
            <comment>29153</comment>
            <translation>espacios</translation>
        </message>
        <message>
            <source>&amp;Clear Tabs</source>
            <comment>29154</comment>
            <extracomment>group: Tabs page</extracomment>
            <translation>&amp;Borrar tabulaciones</translation>
        </message>
        <message>
            <source>Font size</source>
            <comment>29160</comment>
            <translation>Tamaño de fuente</translation>
        </message>
        <message>
            <source>&amp;Width:</source>
            <comment>29161</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>&amp;Ancho:</translation>
        </message>
        <message>
            <source>&amp;Height:</source>
            <comment>29162</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>A&amp;lto:</translation>
        </message>
        <message>
            <source>&amp;Minimum width:</source>
            <comment>29163</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Ancho &amp;mínimo:</translation>
        </message>
        <message>
            <source>M&amp;inimum height:</source>
            <comment>29164</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Alto mín&amp;imo:</translation>
        </message>
        <message>
            <source>A&amp;uto-size fonts to session window size</source>
            <comment>29165</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Ajustar la fuente al tamaño de la &amp;ventana automáticamente</translation>
        </message>
        <message>
            <source>&amp;Snap session window to font size</source>
            <comment>29166</comment>
            <extracomment>group: Fonts page</extracomment>
            <translation>Ajustar la ventana de &amp;sesión al tamaño de fuente</translation>
        </message>
        <message>
            <source>Preview of normal text</source>
            <comment>29167</comment>
            <translation>Vista previa del texto normal</translation>
        </message>
        <message>
            <source>Cu&amp;rrent color scheme:</source>
            <comment>29170</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Esquema de colores actual:</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>29171</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Sa&amp;ve As...</source>
            <comment>29172</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Guardar c&amp;omo...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <comment>29173</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Elimina&amp;r</translation>
        </message>
        <message>
            <source>&amp;Attribute:</source>
            <comment>29174</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Atributo:</translation>
        </message>
        <message>
            <source>Foreground</source>
            <comment>29175</comment>
            <translation>Primer plano</translation>
        </message>
        <message>
            <source>Background</source>
            <comment>29176</comment>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>Set &amp;Custom...</source>
            <comment>29177</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>&amp;Personalizar...</translation>
        </message>
        <message>
            <source>Set C&amp;ustom...</source>
            <comment>29178</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Perso&amp;nalizar...</translation>
        </message>
        <message>
            <source>Enable b&amp;linking</source>
            <comment>29179</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Habilitar el parpa&amp;deo</translation>
        </message>
        <message>
            <source>Enable &amp;multiple background colors</source>
            <comment>29180</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Habilitar &amp;múltiples colores de fondo</translation>
        </message>
        <message>
            <source>Set to De&amp;fault Terminal Colors</source>
            <comment>29181</comment>
            <extracomment>group: Colors page</extracomment>
            <translation>Colores prede&amp;terminados del terminal</translation>
        </message>
        <message>
            <source>Save Color Scheme</source>
            <comment>29182</comment>
            <translation>Guardar esquema de colores</translation>
        </message>
        <message>
            <source>Color &amp;scheme name:</source>
            <comment>29183</comment>
            <extracomment>group: Save scheme</extracomment>
            <translation>&amp;Nombre del esquema de colores:</translation>
        </message>
        <message>
            <source>Custom Color</source>
            <comment>29184</comment>
            <translation>Color personalizado</translation>
        </message>
        <message>
            <source>Normal mode</source>
            <comment>29190</comment>
            <translation>Modo normal</translation>
        </message>
        <message>
            <source>Alternate mode</source>
            <comment>29191</comment>
            <translation>Modo alternativo</translation>
        </message>
        <message>
            <source>&amp;Use default font</source>
            <comment>29192</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>&amp;Usar la fuente predeterminada</translation>
        </message>
        <message>
            <source>&amp;Set Font...</source>
            <comment>29193</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>&amp;Elegir fuente...</translation>
        </message>
        <message>
            <source>Use &amp;default font</source>
            <comment>29194</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Usar la fuente &amp;predeterminada</translation>
        </message>
        <message>
            <source>Se&amp;t Font...</source>
            <comment>29195</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Ele&amp;gir fuente...</translation>
        </message>
        <message>
            <source>Font:</source>
            <comment>29196</comment>
            <translation>Fuente:</translation>
        </message>
        <message>
            <source>Size:</source>
            <comment>29197</comment>
            <translation>Tamaño:</translation>
        </message>
        <message>
            <source>Style:</source>
            <comment>29198</comment>
            <translation>Estilo:</translation>
        </message>
        <message>
            <source>Send &amp;form feed at end of print job</source>
            <comment>29199</comment>
            <extracomment>group: Printer page</extracomment>
            <translation>Enviar un salto de página al &amp;final de la impresión</translation>
        </message>
        <message>
            <source>Keyboard Maps</source>
            <comment>29200</comment>
            <translation>Asignaciones de teclado</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <comment>29201</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Mostrar:</translation>
        </message>
        <message>
            <source>Current &amp;keyboard map:</source>
            <comment>29202</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>Asignación de &amp;teclado actual:</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <comment>29203</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Editar...</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <comment>29204</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>&amp;Nuevo...</translation>
        </message>
        <message>
            <source>&amp;Delete...</source>
            <comment>29205</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation>E&amp;liminar...</translation>
        </message>
        <message>
            <source> &amp;Locations...</source>
            <comment>29206</comment>
            <extracomment>group: Keyboard Maps dialog</extracomment>
            <translation> &amp;Ubicaciones...</translation>
        </message>
        <message>
            <source>The keyboard map %1 could not be deleted.</source>
            <comment>29207</comment>
            <translation>No se pudo eliminar la asignación de teclado %1.</translation>
        </message>
        <message>
            <source>VelkorMouse</source>
            <comment>29210</comment>
            <translation>VelkorMouse</translation>
        </message>
        <message>
            <source>Select a mouse event and a corresponding mouse action.</source>
            <comment>29211</comment>
            <translation>Seleccione un evento del ratón y la acción del ratón correspondiente.</translation>
        </message>
        <message>
            <source>Mouse event</source>
            <comment>29212</comment>
            <translation>Evento del ratón</translation>
        </message>
        <message>
            <source>Mouse action</source>
            <comment>29213</comment>
            <translation>Acción del ratón</translation>
        </message>
        <message>
            <source>Hotkeys</source>
            <comment>29214</comment>
            <translation>Teclas rápidas</translation>
        </message>
        <message>
            <source>Enable &amp;screen hotkeys</source>
            <comment>29215</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Habilitar las teclas rápidas de &amp;pantalla</translation>
        </message>
        <message>
            <source>Enable Velkor &amp;Buttons hotkeys</source>
            <comment>29216</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Habilitar las teclas rápidas de los &amp;botones Velkor</translation>
        </message>
        <message>
            <source>At end of action</source>
            <comment>29217</comment>
            <translation>Al final de la acción</translation>
        </message>
        <message>
            <source>&amp;Edit/Debug Macro</source>
            <comment>29218</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>&amp;Editar/depurar macro</translation>
        </message>
        <message>
            <source>T&amp;ype end-of-line character</source>
            <comment>29219</comment>
            <extracomment>group: VelkorMouse dialog</extracomment>
            <translation>Escribir el carácter de fin de &amp;línea</translation>
        </message>
        <message>
            <source>Austria</source>
            <comment>31150</comment>
            <translation>Austria</translation>
        </message>
        <message>
            <source>Belgium</source>
            <comment>31151</comment>
            <translation>Bélgica</translation>
        </message>
        <message>
            <source>Brazil</source>
            <comment>31152</comment>
            <translation>Brasil</translation>
        </message>
        <message>
            <source>Canada Bilingual</source>
            <comment>31153</comment>
            <translation>Canadá bilingüe</translation>
        </message>
        <message>
            <source>Denmark</source>
            <comment>31154</comment>
            <translation>Dinamarca</translation>
        </message>
        <message>
            <source>Finland</source>
            <comment>31155</comment>
            <translation>Finlandia</translation>
        </message>
        <message>
            <source>France</source>
            <comment>31156</comment>
            <translation>Francia</translation>
        </message>
        <message>
            <source>Germany</source>
            <comment>31157</comment>
            <translation>Alemania</translation>
        </message>
        <message>
            <source>Italy</source>
            <comment>31158</comment>
            <translation>Italia</translation>
        </message>
        <message>
            <source>Latin America</source>
            <comment>31159</comment>
            <translation>América Latina</translation>
        </message>
        <message>
            <source>Multinational</source>
            <comment>31160</comment>
            <translation>Multinacional</translation>
        </message>
        <message>
            <source>Netherlands</source>
            <comment>31161</comment>
            <translation>Países Bajos</translation>
        </message>
        <message>
            <source>Norway</source>
            <comment>31162</comment>
            <translation>Noruega</translation>
        </message>
        <message>
            <source>Portugal</source>
            <comment>31163</comment>
            <translation>Portugal</translation>
        </message>
        <message>
            <source>Spain</source>
            <comment>31164</comment>
            <translation>España</translation>
        </message>
        <message>
            <source>Sweden</source>
            <comment>31165</comment>
            <translation>Suecia</translation>
        </message>
        <message>
            <source>United Kingdom</source>
            <comment>31166</comment>
            <translation>Reino Unido</translation>
        </message>
        <message>
            <source>United States</source>
            <comment>31167</comment>
            <translation>Estados Unidos</translation>
        </message>
        <message>
            <source>Text Selection</source>
            <comment>31236</comment>
            <translation>Selección de texto</translation>
        </message>
        <message>
            <source>History</source>
            <comment>31237</comment>
            <translation>Historial</translation>
        </message>
        <message>
            <source>Protected Highlighted Alpha</source>
            <comment>31238</comment>
            <translation>Protegido, resaltado, alfanumérico</translation>
        </message>
        <message>
            <source>Protected Highlighted Numeric</source>
            <comment>31239</comment>
            <translation>Protegido, resaltado, numérico</translation>
        </message>
        <message>
            <source>Unprotected Highlighted Alpha</source>
            <comment>31240</comment>
            <translation>Sin protección, resaltado, alfanumérico</translation>
        </message>
        <message>
            <source>Unprotected Highlighted Numeric</source>
            <comment>31241</comment>
            <translation>Sin protección, resaltado, numérico</translation>
        </message>
        <message>
            <source>Protected Normal Alpha</source>
            <comment>31242</comment>
            <translation>Protegido, normal, alfanumérico</translation>
        </message>
        <message>
            <source>Protected Normal Numeric</source>
            <comment>31243</comment>
            <translation>Protegido, normal, numérico</translation>
        </message>
        <message>
            <source>Unprotected Normal Alpha</source>
            <comment>31244</comment>
            <translation>Sin protección, normal, alfanumérico</translation>
        </message>
        <message>
            <source>Unprotected Normal Numeric</source>
            <comment>31245</comment>
            <translation>Sin protección, normal, numérico</translation>
        </message>
        <message>
            <source>Blue</source>
            <comment>31246</comment>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Red</source>
            <comment>31247</comment>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Pink</source>
            <comment>31248</comment>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Green</source>
            <comment>31249</comment>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Turquoise</source>
            <comment>31250</comment>
            <translation>Turquesa</translation>
        </message>
        <message>
            <source>Yellow</source>
            <comment>31251</comment>
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>White</source>
            <comment>31252</comment>
            <translation>Blanco</translation>
        </message>
        <message>
            <source>Operator Information Area</source>
            <comment>31253</comment>
            <translation>Área de información del operador</translation>
        </message>
        <message>
            <source>All Keyboard Maps</source>
            <comment>32809</comment>
            <translation>Todas las asignaciones de teclado</translation>
        </message>
        <message>
            <source>Workgroup Keyboard Maps</source>
            <comment>32810</comment>
            <translation>Asignaciones de teclado del grupo de trabajo</translation>
        </message>
        <message>
            <source>User Keyboard  Maps</source>
            <comment>32811</comment>
            <translation>Asignaciones de teclado del usuario</translation>
        </message>
        <message>
            <source>&lt;Default keyboard map&gt;</source>
            <comment>32812</comment>
            <translation>&lt;Asignación de teclado predeterminada&gt;</translation>
        </message>
        <message>
            <source>You cannot edit a macro while another macro is running.
You must stop the currently running macro before you can edit this one.

Do you want to stop the currently running macro?</source>
            <comment>33346</comment>
            <translation>No puede editar una macro mientras se ejecuta otra.
Debe detener la macro en ejecución antes de poder editar esta.

¿Desea detener la macro en ejecución?</translation>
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
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <comment>102</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Open...	Ctrl+O</source>
            <comment>103</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Abrir...	Ctrl+O</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>104</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Guardar c&amp;omo...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>105</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <comment>106</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <comment>107</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Ventana</translation>
        </message>
        <message>
            <source>&amp;Cascade</source>
            <comment>108</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Cascada</translation>
        </message>
        <message>
            <source>&amp;Tile</source>
            <comment>109</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Mosaico</translation>
        </message>
        <message>
            <source>&amp;Arrange Icons</source>
            <comment>110</comment>
            <extracomment>group: Window menu</extracomment>
            <translation>&amp;Organizar iconos</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>111</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Opciones</translation>
        </message>
        <message>
            <source>&amp;Options...</source>
            <comment>112</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Opciones...</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>113</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Idioma...</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>114</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>Ready</source>
            <comment>115</comment>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Sessions (*.vlw)</source>
            <comment>116</comment>
            <translation>Sesiones (*.vlw)</translation>
        </message>
        <message>
            <source>Open Session</source>
            <comment>117</comment>
            <translation>Abrir sesión</translation>
        </message>
        <message>
            <source>Save Session As</source>
            <comment>118</comment>
            <translation>Guardar sesión como</translation>
        </message>
        <message>
            <source>No session module is installed that can open this file.</source>
            <comment>119</comment>
            <translation>No hay ningún módulo de sesión instalado que pueda abrir este archivo.</translation>
        </message>
        <message>
            <source>The session did not open: %1</source>
            <comment>121</comment>
            <translation>No se abrió la sesión: %1</translation>
        </message>
        <message>
            <source>Unknown option: %1</source>
            <comment>122</comment>
            <translation>Opción desconocida: %1</translation>
        </message>
        <message>
            <source>Usage: keswin [--no-prompt] [--single-window] [--macro FILE] [SESSION.vlw ...]</source>
            <comment>123</comment>
            <translation>Uso: keswin [--no-prompt] [--single-window] [--macro ARCHIVO] [SESIÓN.vlw ...]</translation>
        </message>
        <message>
            <source>The module inventory is not installed; no session can be made.</source>
            <comment>124</comment>
            <translation>El inventario de módulos no está instalado; no se puede crear ninguna sesión.</translation>
        </message>
        <message>
            <source>The macro %1 failed: %2</source>
            <comment>125</comment>
            <translation>Falló la macro %1: %2</translation>
        </message>
        <message>
            <source>A macro runs against a session: name a session file after the macro.</source>
            <comment>126</comment>
            <translation>Una macro se ejecuta en una sesión: indique un archivo de sesión después de la macro.</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>130</comment>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Shutdown</source>
            <comment>131</comment>
            <translation>Cierre</translation>
        </message>
        <message>
            <source>&amp;Warn when closing a connected session</source>
            <comment>132</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>&amp;Avisar al cerrar una sesión conectada</translation>
        </message>
        <message>
            <source>When a changed session &amp;closes:</source>
            <comment>133</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Al &amp;cerrar una sesión modificada:</translation>
        </message>
        <message>
            <source>Ask whether to save</source>
            <comment>134</comment>
            <translation>Preguntar</translation>
        </message>
        <message>
            <source>Save without asking</source>
            <comment>135</comment>
            <translation>Guardar sin preguntar</translation>
        </message>
        <message>
            <source>Discard the changes</source>
            <comment>136</comment>
            <translation>Descartar los cambios</translation>
        </message>
        <message>
            <source>When the host &amp;disconnects:</source>
            <comment>137</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Cuando el host se &amp;desconecta:</translation>
        </message>
        <message>
            <source>Close the session</source>
            <comment>138</comment>
            <translation>Cerrar la sesión</translation>
        </message>
        <message>
            <source>Offer to connect again</source>
            <comment>139</comment>
            <translation>Ofrecer volver a conectar</translation>
        </message>
        <message>
            <source>Close Velkor Keswin</source>
            <comment>140</comment>
            <translation>Cerrar Velkor Keswin</translation>
        </message>
        <message>
            <source>E&amp;xit when the last session closes</source>
            <comment>141</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>&amp;Salir al cerrar la última sesión</translation>
        </message>
        <message>
            <source>&amp;Flash a minimised session when data arrives</source>
            <comment>142</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Hacer &amp;parpadear una sesión minimizada cuando llegan datos</translation>
        </message>
        <message>
            <source>New sessions</source>
            <comment>143</comment>
            <translation>Sesiones nuevas</translation>
        </message>
        <message>
            <source>Connection &amp;type (empty: ask):</source>
            <comment>144</comment>
            <extracomment>group: New sessions page</extracomment>
            <translation>&amp;Tipo de conexión (vacío: preguntar):</translation>
        </message>
        <message>
            <source>&amp;Host name (empty: ask):</source>
            <comment>145</comment>
            <extracomment>group: New sessions page</extracomment>
            <translation>Nombre del &amp;host (vacío: preguntar):</translation>
        </message>
        <message>
            <source>&amp;Keep running after the last session closes</source>
            <comment>146</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Seguir en &amp;ejecución tras cerrar la última sesión</translation>
        </message>
        <message>
            <source>Folders</source>
            <comment>147</comment>
            <translation>Carpetas</translation>
        </message>
        <message>
            <source>Fo&amp;lder:</source>
            <comment>148</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Carpeta:</translation>
        </message>
        <message>
            <source>Sessions</source>
            <comment>149</comment>
            <translation>Sesiones</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <comment>150</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Examinar...</translation>
        </message>
        <message>
            <source>&amp;Path:</source>
            <comment>151</comment>
            <extracomment>group: Folders page</extracomment>
            <translation>&amp;Ruta:</translation>
        </message>
        <message>
            <source>&amp;Help Topics</source>
            <comment>152</comment>
            <extracomment>group: Help menu</extracomment>
            <translation>&amp;Temas de ayuda</translation>
        </message>
        <message>
            <source>When a session opens, its log&amp;in macro:</source>
            <comment>153</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Al abrir una sesión, su macro de &amp;inicio de sesión:</translation>
        </message>
        <message>
            <source>Runs</source>
            <comment>154</comment>
            <translation>se ejecuta</translation>
        </message>
        <message>
            <source>Opens in the editor</source>
            <comment>155</comment>
            <translation>se abre en el editor</translation>
        </message>
        <message>
            <source>Is recorded anew</source>
            <comment>156</comment>
            <translation>se graba de nuevo</translation>
        </message>
        <message>
            <source>Mark web &amp;addresses on the screen as links</source>
            <comment>157</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Marcar las direcciones &amp;web de la pantalla como vínculos</translation>
        </message>
        <message>
            <source>Mark &amp;mail addresses on the screen as links</source>
            <comment>158</comment>
            <extracomment>group: Sessions page</extracomment>
            <translation>Marcar las direcciones de c&amp;orreo de la pantalla como vínculos</translation>
        </message>
        <message>
            <source>A new macro</source>
            <comment>159</comment>
            <translation>Una macro nueva</translation>
        </message>
        <message>
            <source>Language</source>
            <comment>160</comment>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>&amp;Language of menus, dialogs and messages:</source>
            <comment>161</comment>
            <translation>&amp;Idioma de los menús, cuadros de diálogo y mensajes:</translation>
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
            <translation>Una macro grabada</translation>
        </message>
        <message>
            <source>File dialogs</source>
            <comment>170</comment>
            <translation>Cuadros de diálogo de archivos</translation>
        </message>
        <message>
            <source>User keyboard maps</source>
            <comment>171</comment>
            <translation>Asignaciones de teclado del usuario</translation>
        </message>
        <message>
            <source>Workgroup keyboard maps</source>
            <comment>172</comment>
            <translation>Asignaciones de teclado del grupo de trabajo</translation>
        </message>
        <message>
            <source>User phone books</source>
            <comment>173</comment>
            <translation>Libretas de teléfonos del usuario</translation>
        </message>
        <message>
            <source>Workgroup phone books</source>
            <comment>174</comment>
            <translation>Libretas de teléfonos del grupo de trabajo</translation>
        </message>
        <message>
            <source>User macros</source>
            <comment>175</comment>
            <translation>Macros del usuario</translation>
        </message>
        <message>
            <source>Workgroup macros</source>
            <comment>176</comment>
            <translation>Macros del grupo de trabajo</translation>
        </message>
    </context>
    <context>
        <name>Personality\Brantix</name>
        <message>
            <source>IBM 3270 Emulation Properties</source>
            <comment>2451</comment>
            <translation>Propiedades de la emulación IBM 3270</translation>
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
            <translation>&amp;Borrar campos no protegidos	Alt+Z</translation>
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
            <translation>Propiedades de la emulación IBM 5250</translation>
        </message>
        <message>
            <source>525enu.hlp</source>
            <comment>5122</comment>
            <translation>525enu.hlp</translation>
        </message>
        <message>
            <source>Blue Extended</source>
            <comment>31254</comment>
            <translation>Azul extendido</translation>
        </message>
        <message>
            <source>Red  Extended</source>
            <comment>31255</comment>
            <translation>Rojo extendido</translation>
        </message>
        <message>
            <source>Pink Extended</source>
            <comment>31256</comment>
            <translation>Rosa extendido</translation>
        </message>
        <message>
            <source>Green Extended</source>
            <comment>31257</comment>
            <translation>Verde extendido</translation>
        </message>
        <message>
            <source>Turquoise Extended</source>
            <comment>31258</comment>
            <translation>Turquesa extendido</translation>
        </message>
        <message>
            <source>Yellow Extended</source>
            <comment>31259</comment>
            <translation>Amarillo extendido</translation>
        </message>
        <message>
            <source>White Extended</source>
            <comment>31260</comment>
            <translation>Blanco extendido</translation>
        </message>
    </context>
</TS>
