<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>TransferMethod\Kermit</name>
        <message>
            <source>Kermit Properties</source>
            <comment>1</comment>
            <translation>Propiedades de Kermit</translation>
        </message>
        <message>
            <source>Kermit Command Mode</source>
            <comment>301</comment>
            <translation>Modo de comandos de Kermit</translation>
        </message>
        <message>
            <source>&amp;Convert international characters</source>
            <comment>1009</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Convertir caracteres internacionales</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>1010</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>&amp;Modificar...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>1012</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>&amp;Propiedades...</translation>
        </message>
        <message>
            <source>Convert &amp;international characters</source>
            <comment>2001</comment>
            <extracomment>group: Command window</extracomment>
            <translation>Convertir caracteres &amp;internacionales</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <comment>2002</comment>
            <extracomment>group: Command window; File dialog</extracomment>
            <translation>&amp;Modificar...</translation>
        </message>
        <message>
            <source>Kermit &amp;Properties...</source>
            <comment>2005</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Propiedades de &amp;Kermit...</translation>
        </message>
        <message>
            <source>&amp;Send Files using Kermit...	Alt+S</source>
            <comment>2010</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Enviar archivos con Kermit...	Alt+S</translation>
        </message>
        <message>
            <source>&amp;Receive Files using Kermit...	Alt+G</source>
            <comment>2011</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Recibir archivos con Kermit...	Alt+G</translation>
        </message>
        <message>
            <source>Kermit Command Mo&amp;de...	Alt+Y</source>
            <comment>2012</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Modo de coman&amp;dos de Kermit...	Alt+Y</translation>
        </message>
        <message>
            <source>Error: Unknown command.</source>
            <comment>2020</comment>
            <translation>Error: comando desconocido.</translation>
        </message>
        <message>
            <source>Error: Invalid number of arguments.</source>
            <comment>2021</comment>
            <translation>Error: número de argumentos no válido.</translation>
        </message>
        <message>
            <source>Error: Unable to change directory.</source>
            <comment>2022</comment>
            <translation>Error: no se puede cambiar de carpeta.</translation>
        </message>
        <message>
            <source>No files found.</source>
            <comment>2023</comment>
            <translation>No se encontraron archivos.</translation>
        </message>
        <message>
            <source>Host error: </source>
            <comment>2024</comment>
            <translation>Error del host: </translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <comment>2025</comment>
            <extracomment>group: Command window</extracomment>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>Kermit Send</source>
            <comment>2026</comment>
            <translation>Envío Kermit</translation>
        </message>
        <message>
            <source>Kermit Receive</source>
            <comment>2027</comment>
            <translation>Recepción Kermit</translation>
        </message>
        <message>
            <source>Kermit Send</source>
            <comment>2028</comment>
            <translation>Envío Kermit</translation>
        </message>
        <message>
            <source>Kermit Receive</source>
            <comment>2029</comment>
            <translation>Recepción Kermit</translation>
        </message>
        <message>
            <source>&amp;Overwrite existing files without prompting</source>
            <comment>2034</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Sobrescribir archivos existentes sin preguntar</translation>
        </message>
        <message>
            <source>&amp;Packet size:</source>
            <comment>2035</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Tamaño de paquete:</translation>
        </message>
        <message>
            <source>C&amp;hecksum type:</source>
            <comment>2036</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Tipo de suma de c&amp;omprobación:</translation>
        </message>
        <message>
            <source>&amp;Consecutive retries:</source>
            <comment>2037</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Reintentos &amp;consecutivos:</translation>
        </message>
        <message>
            <source>Maximum number of &amp;retries:</source>
            <comment>2038</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Número máximo de &amp;reintentos:</translation>
        </message>
        <message>
            <source>1-byte</source>
            <comment>2100</comment>
            <translation>1 byte</translation>
        </message>
        <message>
            <source>2-byte</source>
            <comment>2101</comment>
            <translation>2 bytes</translation>
        </message>
        <message>
            <source>3-byte CRC</source>
            <comment>2102</comment>
            <translation>CRC de 3 bytes</translation>
        </message>
        <message>
            <source> (short)</source>
            <comment>2103</comment>
            <translation> (corto)</translation>
        </message>
        <message>
            <source> bytes</source>
            <comment>2104</comment>
            <translation> bytes</translation>
        </message>
        <message>
            <source>%d file sent.</source>
            <comment>2108</comment>
            <translation>%d archivo enviado.</translation>
        </message>
        <message>
            <source>%d file received.</source>
            <comment>2109</comment>
            <translation>%d archivo recibido.</translation>
        </message>
        <message>
            <source>%d files sent.</source>
            <comment>2110</comment>
            <translation>%d archivos enviados.</translation>
        </message>
        <message>
            <source>%d files received.</source>
            <comment>2111</comment>
            <translation>%d archivos recibidos.</translation>
        </message>
        <message>
            <source>&amp;Abort</source>
            <comment>2114</comment>
            <translation>&amp;Interrumpir</translation>
        </message>
        <message>
            <source>File transfer aborted.</source>
            <comment>2115</comment>
            <translation>Transferencia de archivos interrumpida.</translation>
        </message>
        <message>
            <source>File transfer protocol error.</source>
            <comment>2116</comment>
            <translation>Error de protocolo de transferencia de archivos.</translation>
        </message>
        <message>
            <source>File write error.</source>
            <comment>2117</comment>
            <translation>Error de escritura del archivo.</translation>
        </message>
        <message>
            <source>File transfer error.</source>
            <comment>2119</comment>
            <translation>Error de transferencia de archivos.</translation>
        </message>
        <message>
            <source>Kermit commands supported:</source>
            <comment>2202</comment>
            <translation>Comandos de Kermit admitidos:</translation>
        </message>
        <message>
            <source>Bad argument.</source>
            <comment>2203</comment>
            <translation>Argumento incorrecto.</translation>
        </message>
        <message>
            <source>Need arguments.</source>
            <comment>2204</comment>
            <translation>Faltan argumentos.</translation>
        </message>
        <message>
            <source>Transfer started...</source>
            <comment>2205</comment>
            <translation>Transferencia iniciada...</translation>
        </message>
        <message>
            <source>File transfer in progress.</source>
            <comment>2206</comment>
            <translation>Transferencia de archivos en curso.</translation>
        </message>
        <message>
            <source>No file transfer in progress.</source>
            <comment>2207</comment>
            <translation>No hay ninguna transferencia de archivos en curso.</translation>
        </message>
        <message>
            <source>Aborting file transfer...</source>
            <comment>2208</comment>
            <translation>Interrumpiendo la transferencia de archivos...</translation>
        </message>
        <message>
            <source>Exiting server mode...</source>
            <comment>2209</comment>
            <translation>Saliendo del modo servidor...</translation>
        </message>
        <message>
            <source>Characters will be converted from %s characters to host characters.</source>
            <comment>12201</comment>
            <translation>Los caracteres se convertirán de caracteres %s a caracteres del host.</translation>
        </message>
        <message>
            <source>Characters will not be converted.</source>
            <comment>12202</comment>
            <translation>Los caracteres no se convertirán.</translation>
        </message>
        <message>
            <source>%s %d of %d</source>
            <comment>30000</comment>
            <translation>%s %d de %d</translation>
        </message>
        <message>
            <source>%d of %d characters %s</source>
            <comment>30001</comment>
            <translation>%d de %d caracteres %s</translation>
        </message>
        <message>
            <source>%d total retries, %d consecutive</source>
            <comment>30002</comment>
            <translation>%d reintentos en total, %d consecutivos</translation>
        </message>
        <message>
            <source>Approximately %d minute(s) remaining</source>
            <comment>30003</comment>
            <translation>Quedan aproximadamente %d minuto(s)</translation>
        </message>
        <message>
            <source>Approximately %d second(s) remaining</source>
            <comment>30004</comment>
            <translation>Quedan aproximadamente %d segundo(s)</translation>
        </message>
        <message>
            <source>Current throughput is %d characters/second</source>
            <comment>30005</comment>
            <translation>Rendimiento actual: %d caracteres/segundo</translation>
        </message>
        <message>
            <source>%d characters received</source>
            <comment>30006</comment>
            <translation>%d caracteres recibidos</translation>
        </message>
        <message>
            <source>Aborting...</source>
            <comment>30007</comment>
            <translation>Interrumpiendo...</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <comment>59144</comment>
            <translation>Esperando...</translation>
        </message>
        <message>
            <source>Sending...</source>
            <comment>59145</comment>
            <translation>Enviando...</translation>
        </message>
        <message>
            <source>Receiving...</source>
            <comment>59146</comment>
            <translation>Recibiendo...</translation>
        </message>
        <message>
            <source>Send</source>
            <comment>59148</comment>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Receive</source>
            <comment>59149</comment>
            <translation>Recibir</translation>
        </message>
        <message>
            <source>All Files|*.*|Text Files|*.txt||</source>
            <comment>59150</comment>
            <translation>Todos los archivos|*.*|Archivos de texto|*.txt||</translation>
        </message>
        <message>
            <source>Choose the file or folder that receives the host's file.</source>
            <comment>59153</comment>
            <translation>Elija el archivo o la carpeta que recibe el archivo del host.</translation>
        </message>
        <message>
            <source>Choose the files to send to the host.</source>
            <comment>59154</comment>
            <translation>Elija los archivos que se envían al host.</translation>
        </message>
        <message>
            <source>Current File -  </source>
            <comment>59157</comment>
            <translation>Archivo actual -  </translation>
        </message>
        <message>
            <source>sent</source>
            <comment>59158</comment>
            <translation>enviados</translation>
        </message>
        <message>
            <source>received</source>
            <comment>59160</comment>
            <translation>recibidos</translation>
        </message>
        <message>
            <source>Sending file</source>
            <comment>59170</comment>
            <translation>Enviando archivo</translation>
        </message>
        <message>
            <source>Receiving file</source>
            <comment>59171</comment>
            <translation>Recibiendo archivo</translation>
        </message>
        <message>
            <source>-Use host file name-</source>
            <comment>59181</comment>
            <translation>-Usar el nombre del archivo del host-</translation>
        </message>
        <message>
            <source>This file already exists.
Replace existing file?</source>
            <comment>59182</comment>
            <translation>Este archivo ya existe.
¿Desea reemplazar el archivo existente?</translation>
        </message>
        <message>
            <source>File Transfer</source>
            <comment>59183</comment>
            <translation>Transferencia de archivos</translation>
        </message>
        <message>
            <source>Must provide local filename.</source>
            <comment>59184</comment>
            <translation>Debe indicar un nombre de archivo local.</translation>
        </message>
    </context>
</TS>
