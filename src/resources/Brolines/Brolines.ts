<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>Personality\FTP</name>
        <message>
            <source>Transfer File</source>
            <comment>510</comment>
            <translation>Transferir archivo</translation>
        </message>
        <message>
            <source>from</source>
            <comment>511</comment>
            <translation>del</translation>
        </message>
        <message>
            <source>to</source>
            <comment>512</comment>
            <translation>al</translation>
        </message>
        <message>
            <source>Error copying "%s" %s host</source>
            <comment>513</comment>
            <translation>Error al copiar "%s" %s host</translation>
        </message>
        <message>
            <source>Transfer error</source>
            <comment>514</comment>
            <translation>Error de transferencia</translation>
        </message>
        <message>
            <source>File %d of %d (%s) : </source>
            <comment>515</comment>
            <translation>Archivo %d de %d (%s) : </translation>
        </message>
        <message>
            <source>received</source>
            <comment>516</comment>
            <translation>recibidos</translation>
        </message>
        <message>
            <source>sent</source>
            <comment>517</comment>
            <translation>enviados</translation>
        </message>
        <message>
            <source>%lld of %lld bytes %s</source>
            <comment>518</comment>
            <translation>%lld de %lld bytes %s</translation>
        </message>
        <message>
            <source>%lld bytes %s</source>
            <comment>519</comment>
            <translation>%lld bytes %s</translation>
        </message>
        <message>
            <source>%lld bytes received...</source>
            <comment>520</comment>
            <translation>%lld bytes recibidos...</translation>
        </message>
        <message>
            <source>Rename %s File</source>
            <comment>521</comment>
            <translation>Cambiar nombre de archivo (%s)</translation>
        </message>
        <message>
            <source>Change Folder</source>
            <comment>522</comment>
            <translation>Cambiar de carpeta</translation>
        </message>
        <message>
            <source>Create Folder</source>
            <comment>523</comment>
            <translation>Crear carpeta</translation>
        </message>
        <message>
            <source>Disconnect current connection?</source>
            <comment>524</comment>
            <translation>¿Desconectar la conexión actual?</translation>
        </message>
        <message>
            <source>Disconnecting</source>
            <comment>525</comment>
            <translation>Desconectando</translation>
        </message>
        <message>
            <source>Remote not responding; ABORT in %d seconds</source>
            <comment>526</comment>
            <translation>El equipo remoto no responde; INTERRUPCIÓN en %d segundos</translation>
        </message>
        <message>
            <source>%d host files selected</source>
            <comment>527</comment>
            <translation>%d archivos del host seleccionados</translation>
        </message>
        <message>
            <source>%d local files selected</source>
            <comment>528</comment>
            <translation>%d archivos locales seleccionados</translation>
        </message>
        <message>
            <source> (%lld bytes)</source>
            <comment>529</comment>
            <translation> (%lld bytes)</translation>
        </message>
        <message>
            <source>No Host Name specified</source>
            <comment>539</comment>
            <translation>No se indicó ningún nombre de host</translation>
        </message>
        <message>
            <source>No User Name specified</source>
            <comment>540</comment>
            <translation>No se indicó ningún nombre de usuario</translation>
        </message>
        <message>
            <source>Remove entry "%s"?</source>
            <comment>542</comment>
            <translation>¿Quitar la entrada "%s"?</translation>
        </message>
        <message>
            <source>Remove entry</source>
            <comment>543</comment>
            <translation>Quitar entrada</translation>
        </message>
        <message>
            <source>Host properties for </source>
            <comment>544</comment>
            <translation>Propiedades del host para </translation>
        </message>
        <message>
            <source>Error changing to local dir:
</source>
            <comment>545</comment>
            <translation>Error al cambiar a la carpeta local:
</translation>
        </message>
        <message>
            <source>Change Directory Error</source>
            <comment>546</comment>
            <translation>Error al cambiar de carpeta</translation>
        </message>
        <message>
            <source>Folder does not exist</source>
            <comment>547</comment>
            <translation>La carpeta no existe</translation>
        </message>
        <message>
            <source>Unable to change drive</source>
            <comment>548</comment>
            <translation>No se puede cambiar de unidad</translation>
        </message>
        <message>
            <source>Drive error</source>
            <comment>550</comment>
            <translation>Error de unidad</translation>
        </message>
        <message>
            <source>Operation in progress.  Please wait.</source>
            <comment>551</comment>
            <translation>Operación en curso.  Espere, por favor.</translation>
        </message>
        <message>
            <source>FTP Busy</source>
            <comment>552</comment>
            <translation>FTP ocupado</translation>
        </message>
        <message>
            <source>Reading: %d files, %d directories ...</source>
            <comment>553</comment>
            <translation>Leyendo: %d archivos, %d carpetas ...</translation>
        </message>
        <message>
            <source>  [retry count = %d]</source>
            <comment>554</comment>
            <translation>  [reintentos = %d]</translation>
        </message>
        <message>
            <source>Connection closed by host.</source>
            <comment>555</comment>
            <translation>El host cerró la conexión.</translation>
        </message>
        <message>
            <source>Host Disconnect</source>
            <comment>556</comment>
            <translation>Desconexión del host</translation>
        </message>
        <message>
            <source>Host Error</source>
            <comment>557</comment>
            <translation>Error del host</translation>
        </message>
        <message>
            <source>Socket Error</source>
            <comment>558</comment>
            <translation>Error de socket</translation>
        </message>
        <message>
            <source>Copy File Error</source>
            <comment>559</comment>
            <translation>Error al copiar el archivo</translation>
        </message>
        <message>
            <source>File error %d</source>
            <comment>560</comment>
            <translation>Error de archivo %d</translation>
        </message>
        <message>
            <source>File not found</source>
            <comment>561</comment>
            <translation>No se encontró el archivo</translation>
        </message>
        <message>
            <source>Path not found</source>
            <comment>562</comment>
            <translation>No se encontró la ruta</translation>
        </message>
        <message>
            <source>Too many open files</source>
            <comment>563</comment>
            <translation>Demasiados archivos abiertos</translation>
        </message>
        <message>
            <source>Access denied</source>
            <comment>564</comment>
            <translation>Acceso denegado</translation>
        </message>
        <message>
            <source>File already exists</source>
            <comment>565</comment>
            <translation>El archivo ya existe</translation>
        </message>
        <message>
            <source>Invalid file</source>
            <comment>566</comment>
            <translation>Archivo no válido</translation>
        </message>
        <message>
            <source>Corrupt file</source>
            <comment>567</comment>
            <translation>Archivo dañado</translation>
        </message>
        <message>
            <source>Connected to %s</source>
            <comment>570</comment>
            <translation>Conectado a %s</translation>
        </message>
        <message>
            <source>No connection</source>
            <comment>571</comment>
            <translation>Sin conexión</translation>
        </message>
        <message>
            <source>Resolving host address: </source>
            <comment>572</comment>
            <translation>Resolviendo la dirección del host: </translation>
        </message>
        <message>
            <source>Attempting connection to </source>
            <comment>573</comment>
            <translation>Intentando conectar con </translation>
        </message>
        <message>
            <source>Aborting operation</source>
            <comment>574</comment>
            <translation>Interrumpiendo la operación</translation>
        </message>
        <message>
            <source>Aborting connection attempt</source>
            <comment>575</comment>
            <translation>Interrumpiendo el intento de conexión</translation>
        </message>
        <message>
            <source>Connected: waiting for reply</source>
            <comment>576</comment>
            <translation>Conectado: esperando respuesta</translation>
        </message>
        <message>
            <source>Sent user name: waiting for reply</source>
            <comment>577</comment>
            <translation>Nombre de usuario enviado: esperando respuesta</translation>
        </message>
        <message>
            <source>Sent password: waiting for reply</source>
            <comment>578</comment>
            <translation>Contraseña enviada: esperando respuesta</translation>
        </message>
        <message>
            <source>Sent account: waiting for reply</source>
            <comment>579</comment>
            <translation>Cuenta enviada: esperando respuesta</translation>
        </message>
        <message>
            <source>Determining host type</source>
            <comment>580</comment>
            <translation>Determinando el tipo de host</translation>
        </message>
        <message>
            <source>Changing host dir</source>
            <comment>581</comment>
            <translation>Cambiando la carpeta del host</translation>
        </message>
        <message>
            <source>Making host dir</source>
            <comment>582</comment>
            <translation>Creando una carpeta en el host</translation>
        </message>
        <message>
            <source>Removing host dir</source>
            <comment>583</comment>
            <translation>Quitando una carpeta del host</translation>
        </message>
        <message>
            <source>Getting current host dir</source>
            <comment>584</comment>
            <translation>Obteniendo la carpeta actual del host</translation>
        </message>
        <message>
            <source>Deleting file</source>
            <comment>585</comment>
            <translation>Eliminando el archivo</translation>
        </message>
        <message>
            <source>Renaming file</source>
            <comment>586</comment>
            <translation>Cambiando el nombre del archivo</translation>
        </message>
        <message>
            <source>Renaming file</source>
            <comment>587</comment>
            <translation>Cambiando el nombre del archivo</translation>
        </message>
        <message>
            <source>Setting transfer mode</source>
            <comment>588</comment>
            <translation>Estableciendo el modo de transferencia</translation>
        </message>
        <message>
            <source>Opening data channel</source>
            <comment>590</comment>
            <translation>Abriendo el canal de datos</translation>
        </message>
        <message>
            <source>Sending FTP command</source>
            <comment>591</comment>
            <translation>Enviando el comando FTP</translation>
        </message>
        <message>
            <source>Getting host directory list</source>
            <comment>592</comment>
            <translation>Obteniendo la lista de carpetas del host</translation>
        </message>
        <message>
            <source>Receiving file from host</source>
            <comment>593</comment>
            <translation>Recibiendo el archivo del host</translation>
        </message>
        <message>
            <source>Sending file to host</source>
            <comment>594</comment>
            <translation>Enviando el archivo al host</translation>
        </message>
        <message>
            <source>The host rejected your logon request.
The text reply received from the host is shown in the window.</source>
            <comment>601</comment>
            <translation>El host rechazó su solicitud de inicio de sesión.
La respuesta del host se muestra en la ventana.</translation>
        </message>
        <message>
            <source>File %s exists.  Overwrite?</source>
            <comment>610</comment>
            <translation>El archivo %s ya existe.  ¿Desea sobrescribirlo?</translation>
        </message>
        <message>
            <source>Overwrite file</source>
            <comment>611</comment>
            <translation>Sobrescribir archivo</translation>
        </message>
        <message>
            <source>Cannot change directories while a transfer is in progress.</source>
            <comment>612</comment>
            <translation>No se puede cambiar de carpeta mientras hay una transferencia en curso.</translation>
        </message>
        <message>
            <source>Change Directory error</source>
            <comment>613</comment>
            <translation>Error al cambiar de carpeta</translation>
        </message>
        <message>
            <source>Unable to create the new folder.</source>
            <comment>614</comment>
            <translation>No se puede crear la carpeta nueva.</translation>
        </message>
        <message>
            <source>Make Directory error</source>
            <comment>615</comment>
            <translation>Error al crear la carpeta</translation>
        </message>
        <message>
            <source>The settings in %s have changed.&#13;
&#13;
Do you want to save the changes?</source>
            <comment>616</comment>
            <translation>La configuración de %s ha cambiado.&#13;
&#13;
¿Desea guardar los cambios?</translation>
        </message>
        <message>
            <source>Disk full</source>
            <comment>617</comment>
            <translation>Disco lleno</translation>
        </message>
        <message>
            <source>FTP file transfer session</source>
            <comment>947</comment>
            <translation>Sesión de transferencia de archivos FTP</translation>
        </message>
        <message>
            <source>&amp;Current name:</source>
            <comment>1403</comment>
            <extracomment>group: Rename dialog</extracomment>
            <translation>Nombre &amp;actual:</translation>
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
            <translation>&amp;Convertir caracteres internacionales</translation>
        </message>
        <message>
            <source>&amp;Password:</source>
            <comment>4003</comment>
            <translation>&amp;Contraseña:</translation>
        </message>
        <message>
            <source>&amp;New name:</source>
            <comment>4107</comment>
            <extracomment>group: Rename dialog</extracomment>
            <translation>&amp;Nuevo nombre:</translation>
        </message>
        <message>
            <source>&amp;Host</source>
            <comment>4108</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Host</translation>
        </message>
        <message>
            <source>&amp;Refresh host file list automatically</source>
            <comment>4109</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Actualizar automáticamente la lista de archivos del host</translation>
        </message>
        <message>
            <source>&amp;Folder:</source>
            <comment>4111</comment>
            <extracomment>group: Change Folder dialog</extracomment>
            <translation>&amp;Carpeta:</translation>
        </message>
        <message>
            <source>Abort &amp;immediately</source>
            <comment>4115</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Interrumpir &amp;inmediatamente</translation>
        </message>
        <message>
            <source>&amp;Delay</source>
            <comment>4116</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Esperar</translation>
        </message>
        <message>
            <source>seconds before aborting</source>
            <comment>4117</comment>
            <translation>segundos antes de interrumpir</translation>
        </message>
        <message>
            <source>Rename File</source>
            <comment>4138</comment>
            <translation>Cambiar nombre de archivo</translation>
        </message>
        <message>
            <source>Enter Password</source>
            <comment>4159</comment>
            <translation>Escribir contraseña</translation>
        </message>
        <message>
            <source>Re&amp;naming files</source>
            <comment>4171</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>Cambiar &amp;nombre de archivos</translation>
        </message>
        <message>
            <source>Dis&amp;play timeout dialog</source>
            <comment>4210</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>&amp;Mostrar el cuadro de tiempo de espera</translation>
        </message>
        <message>
            <source>&amp;Deleting files</source>
            <comment>4211</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>&amp;Eliminar archivos</translation>
        </message>
        <message>
            <source>Automatically retry &amp;failed logon</source>
            <comment>4212</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Reintentar automáticamente un inicio de sesión &amp;fallido</translation>
        </message>
        <message>
            <source>Re&amp;moving folders</source>
            <comment>4214</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>&amp;Quitar carpetas</translation>
        </message>
        <message>
            <source>&amp;Host type:</source>
            <comment>4215</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Tipo de &amp;host:</translation>
        </message>
        <message>
            <source>&amp;Transferring files</source>
            <comment>4216</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>&amp;Transferir archivos</translation>
        </message>
        <message>
            <source>Determine &amp;automatically</source>
            <comment>4217</comment>
            <extracomment>group: Host Properties dialog</extracomment>
            <translation>Determinar au&amp;tomáticamente</translation>
        </message>
        <message>
            <source>&amp;Replacing existing files</source>
            <comment>4218</comment>
            <extracomment>group: Confirmation dialog</extracomment>
            <translation>&amp;Reemplazar archivos existentes</translation>
        </message>
        <message>
            <source>Host Properties</source>
            <comment>4312</comment>
            <translation>Propiedades del host</translation>
        </message>
        <message>
            <source>Waiting for Host</source>
            <comment>4313</comment>
            <translation>Esperando al host</translation>
        </message>
        <message>
            <source>The FTP host has not finished responding to your request.

 You can abort the current command or keep waiting for awhile.</source>
            <comment>4314</comment>
            <translation>El host FTP no ha terminado de responder a su solicitud.

 Puede interrumpir el comando actual o seguir esperando un rato.</translation>
        </message>
        <message>
            <source>Time until automatic abort:</source>
            <comment>4315</comment>
            <translation>Tiempo hasta la interrupción automática:</translation>
        </message>
        <message>
            <source>seconds</source>
            <comment>4316</comment>
            <translation>segundos</translation>
        </message>
        <message>
            <source>&amp;Abort Now</source>
            <comment>4317</comment>
            <extracomment>group: Waiting dialog</extracomment>
            <translation>&amp;Interrumpir ahora</translation>
        </message>
        <message>
            <source>&amp;Don't Abort</source>
            <comment>4318</comment>
            <extracomment>group: Waiting dialog</extracomment>
            <translation>&amp;No interrumpir</translation>
        </message>
        <message>
            <source>Confirmation</source>
            <comment>4319</comment>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>FTP Logon</source>
            <comment>4811</comment>
            <translation>Inicio de sesión FTP</translation>
        </message>
        <message>
            <source>Host</source>
            <comment>5100</comment>
            <translation>Host</translation>
        </message>
        <message>
            <source>Local</source>
            <comment>5101</comment>
            <translation>Local</translation>
        </message>
        <message>
            <source>Remove %s folder "%s"?</source>
            <comment>5102</comment>
            <translation>%s: ¿quitar la carpeta "%s"?</translation>
        </message>
        <message>
            <source>Remove %s Folder</source>
            <comment>5103</comment>
            <translation>Quitar carpeta (%s)</translation>
        </message>
        <message>
            <source>Delete %s file "%s"?</source>
            <comment>5104</comment>
            <translation>%s: ¿eliminar el archivo "%s"?</translation>
        </message>
        <message>
            <source>Delete %s file</source>
            <comment>5105</comment>
            <translation>Eliminar archivo (%s)</translation>
        </message>
        <message>
            <source>Error deleting "%s"</source>
            <comment>5106</comment>
            <translation>Error al eliminar "%s"</translation>
        </message>
        <message>
            <source>Delete error</source>
            <comment>5107</comment>
            <translation>Error al eliminar</translation>
        </message>
        <message>
            <source>Transfer file "%s" %s host?</source>
            <comment>5108</comment>
            <translation>¿Transferir el archivo "%s" %s host?</translation>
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
            <translation>Cambia las propiedades del host actual
Propiedades del host</translation>
        </message>
        <message>
            <source>Remove the Selected Folder
Remove Folder</source>
            <comment>22304</comment>
            <translation>Quita la carpeta seleccionada
Quitar carpeta</translation>
        </message>
        <message>
            <source>Transfer Selected File(s)
Transfer File(s)</source>
            <comment>22306</comment>
            <translation>Transfiere los archivos seleccionados
Transferir archivos</translation>
        </message>
        <message>
            <source>Log On to Another FTP Host
Connect to Another Host</source>
            <comment>22315</comment>
            <translation>Inicia sesión en otro host FTP
Conectar con otro host</translation>
        </message>
        <message>
            <source>Delete the Selected File(s)
Delete File(s)</source>
            <comment>22317</comment>
            <translation>Elimina los archivos seleccionados
Eliminar archivos</translation>
        </message>
        <message>
            <source>Create a New Folder
Create Folder</source>
            <comment>22318</comment>
            <translation>Crea una carpeta nueva
Crear carpeta</translation>
        </message>
        <message>
            <source>Rename the Selected File
Rename File</source>
            <comment>22319</comment>
            <translation>Cambia el nombre del archivo seleccionado
Cambiar nombre</translation>
        </message>
        <message>
            <source>Choose the Questions to Ask
Confirmation</source>
            <comment>22325</comment>
            <translation>Elige las preguntas que se hacen
Confirmación</translation>
        </message>
        <message>
            <source>Loc&amp;al files:</source>
            <comment>22326</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Arc&amp;hivos locales:</translation>
        </message>
        <message>
            <source>Ho&amp;st files:</source>
            <comment>22327</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Archivos del ho&amp;st:</translation>
        </message>
        <message>
            <source>Refresh the Local and Host File Lists
Refresh</source>
            <comment>22328</comment>
            <translation>Actualiza las listas de archivos locales y del host
Actualizar</translation>
        </message>
        <message>
            <source>&amp;Local folder:</source>
            <comment>22329</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Carpeta &amp;local:</translation>
        </message>
        <message>
            <source>H&amp;ost folder:</source>
            <comment>22330</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Carpeta del hos&amp;t:</translation>
        </message>
        <message>
            <source>D&amp;rives:</source>
            <comment>22332</comment>
            <extracomment>group: FTP window</extracomment>
            <translation>Unida&amp;des:</translation>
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
            <translation>Transfiere los archivos como texto
Modo de texto</translation>
        </message>
        <message>
            <source>Transfer Files as Binary
Binary Mode</source>
            <comment>22343</comment>
            <translation>Transfiere los archivos en binario
Modo binario</translation>
        </message>
        <message>
            <source>Show the Local and Host Files
Drag and Drop Mode</source>
            <comment>22345</comment>
            <translation>Muestra los archivos locales y los del host
Modo de arrastrar y soltar</translation>
        </message>
        <message>
            <source>View the Selected File(s)
View File</source>
            <comment>22346</comment>
            <translation>Muestra los archivos seleccionados
Ver archivo</translation>
        </message>
        <message>
            <source>Change the Current Folder
Change Folder</source>
            <comment>22348</comment>
            <translation>Cambia la carpeta actual
Cambiar de carpeta</translation>
        </message>
        <message>
            <source>Copy the Selection to the Clipboard
Copy</source>
            <comment>22349</comment>
            <translation>Copia la selección al Portapapeles
Copiar</translation>
        </message>
        <message>
            <source>Copy the Selection to a File
Copy to File</source>
            <comment>22350</comment>
            <translation>Copia la selección a un archivo
Copiar a archivo</translation>
        </message>
        <message>
            <source>Select the Whole Log
Select All</source>
            <comment>22351</comment>
            <translation>Selecciona todo el registro
Seleccionar todo</translation>
        </message>
        <message>
            <source>Decide Text or Binary for Each File
Auto-Sense Mode</source>
            <comment>22441</comment>
            <translation>Decide texto o binario para cada archivo
Detección automática</translation>
        </message>
        <message>
            <source>Type FTP Commands
Command Mode</source>
            <comment>22444</comment>
            <translation>Escribir comandos FTP
Modo de comandos</translation>
        </message>
        <message>
            <source>Show the FTP Help
Help Topics</source>
            <comment>24714</comment>
            <translation>Muestra la ayuda de FTP
Temas de ayuda</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>30001</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <comment>30002</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Edición</translation>
        </message>
        <message>
            <source>&amp;Actions</source>
            <comment>30003</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>Ac&amp;ciones</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>30004</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>&amp;Opciones</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>30005</comment>
            <extracomment>group: Menu bar; FTP window</extracomment>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>30006</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>30007</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Guardar c&amp;omo...</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>30008</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>&amp;Transfer</source>
            <comment>30101</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Transferir</translation>
        </message>
        <message>
            <source>&amp;Rename...</source>
            <comment>30102</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Cambiar &amp;nombre...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <comment>30103</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Eliminar</translation>
        </message>
        <message>
            <source>&amp;View...</source>
            <comment>30104</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Ver...</translation>
        </message>
        <message>
            <source>C&amp;hange Folder...</source>
            <comment>30105</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Cam&amp;biar de carpeta...</translation>
        </message>
        <message>
            <source>&amp;Create Folder...</source>
            <comment>30106</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>C&amp;rear carpeta...</translation>
        </message>
        <message>
            <source>Re&amp;move Folder</source>
            <comment>30107</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Quitar car&amp;peta</translation>
        </message>
        <message>
            <source>&amp;Drag and Drop Mode</source>
            <comment>30108</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Modo de &amp;arrastrar y soltar</translation>
        </message>
        <message>
            <source>&amp;Command Mode</source>
            <comment>30109</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Modo de &amp;comandos</translation>
        </message>
        <message>
            <source>&amp;Text Mode</source>
            <comment>30110</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Modo de &amp;texto</translation>
        </message>
        <message>
            <source>&amp;Binary Mode</source>
            <comment>30111</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Modo &amp;binario</translation>
        </message>
        <message>
            <source>&amp;Auto-Sense Mode</source>
            <comment>30112</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Detección a&amp;utomática</translation>
        </message>
        <message>
            <source>Co&amp;nfirmation...</source>
            <comment>30113</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Co&amp;nfirmación...</translation>
        </message>
        <message>
            <source>&amp;Host Properties...</source>
            <comment>30114</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Propiedades del host...</translation>
        </message>
        <message>
            <source>&amp;Connect to Another Host...</source>
            <comment>30115</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Conectar con &amp;otro host...</translation>
        </message>
        <message>
            <source>&amp;Refresh</source>
            <comment>30116</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>Actuali&amp;zar</translation>
        </message>
        <message>
            <source>&amp;Abort Operation</source>
            <comment>30117</comment>
            <extracomment>group: Actions menu</extracomment>
            <translation>&amp;Interrumpir operación</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <comment>30118</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>Copy to &amp;File...</source>
            <comment>30119</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>Copiar a &amp;archivo...</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <comment>30120</comment>
            <extracomment>group: Edit menu</extracomment>
            <translation>Seleccionar &amp;todo</translation>
        </message>
        <message>
            <source>&amp;Help Topics</source>
            <comment>30121</comment>
            <translation>&amp;Temas de ayuda</translation>
        </message>
        <message>
            <source>Choose the Language of Menus, Dialogs and Messages
Language</source>
            <comment>32795</comment>
            <translation>Elige el idioma de los menús, diálogos y mensajes
Idioma</translation>
        </message>
        <message>
            <source>&amp;Language...</source>
            <comment>30122</comment>
            <translation>&amp;Idioma...</translation>
        </message>
        <message>
            <source>&amp;Anonymous</source>
            <comment>32301</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Anónimo</translation>
        </message>
        <message>
            <source>Accoun&amp;t:</source>
            <comment>32302</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Cuen&amp;ta:</translation>
        </message>
        <message>
            <source>&amp;Save Password and Account for this FTP Host</source>
            <comment>32304</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Guardar la contraseña y la cuenta para este host FTP</translation>
        </message>
        <message>
            <source>Pr&amp;operties...</source>
            <comment>32313</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>P&amp;ropiedades...</translation>
        </message>
        <message>
            <source>Pass&amp;word:</source>
            <comment>32315</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Contrase&amp;ña:</translation>
        </message>
        <message>
            <source>&amp;Profile:</source>
            <comment>32316</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Perfil:</translation>
        </message>
        <message>
            <source>&amp;User name:</source>
            <comment>32317</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Nombre de &amp;usuario:</translation>
        </message>
        <message>
            <source>&amp;Host name:</source>
            <comment>32318</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Nombre del &amp;host:</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <comment>32319</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>&amp;Conectar</translation>
        </message>
        <message>
            <source>&amp;Local folder:</source>
            <comment>32320</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Carpeta &amp;local:</translation>
        </message>
        <message>
            <source>&amp;New Profile</source>
            <comment>32321</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Perfil nu&amp;evo</translation>
        </message>
        <message>
            <source>&amp;Delete Profile</source>
            <comment>32322</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Eliminar per&amp;fil</translation>
        </message>
        <message>
            <source>My email address</source>
            <comment>32323</comment>
            <translation>Mi dirección de correo electrónico</translation>
        </message>
        <message>
            <source>Abort the Current FTP Operation
Abort</source>
            <comment>32358</comment>
            <translation>Interrumpe la operación FTP en curso
Interrumpir</translation>
        </message>
        <message>
            <source>Host &amp;folder:</source>
            <comment>32405</comment>
            <extracomment>group: Logon dialog</extracomment>
            <translation>Carpeta del h&amp;ost:</translation>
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
            <source>View - %s</source>
            <comment>32806</comment>
            <translation>Ver - %s</translation>
        </message>
        <message>
            <source>Please enter an integer between 0 and 999.</source>
            <comment>32807</comment>
            <translation>Escriba un número entero entre 0 y 999.</translation>
        </message>
        <message>
            <source>A host profile cannot hold a comma.</source>
            <comment>32808</comment>
            <translation>Un perfil de host no puede contener comas.</translation>
        </message>
        <message>
            <source>A field of a host profile cannot be longer than 99 characters.</source>
            <comment>32809</comment>
            <translation>Un campo de un perfil de host no puede tener más de 99 caracteres.</translation>
        </message>
        <message>
            <source>FTP &amp;Drag and Drop...	Alt+D</source>
            <comment>4016</comment>
            <translation>Arrastrar y &amp;soltar FTP...	Alt+D</translation>
        </message>
        <message>
            <source>FTP C&amp;ommand Mode..	Alt+Y</source>
            <comment>4017</comment>
            <translation>Modo de co&amp;mandos FTP...	Alt+Y</translation>
        </message>
    </context>
</TS>
