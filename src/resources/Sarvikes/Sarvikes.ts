<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>TransferMethod\IND$FILE</name>
        <message>
            <source>IND$FILE Transfer Status</source>
            <comment>115</comment>
            <translation>Estado de la transferencia IND$FILE</translation>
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
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Modificar...</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <comment>1012</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>&amp;Propiedades...</translation>
        </message>
        <message>
            <source>IND$FILE &amp;Properties...</source>
            <comment>2005</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>Propiedades de &amp;IND$FILE...</translation>
        </message>
        <message>
            <source>&amp;Send Files using IND$FILE...	Alt+S</source>
            <comment>2010</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Enviar archivos con IND$FILE...	Alt+S</translation>
        </message>
        <message>
            <source>&amp;Receive Files using IND$FILE...	Alt+G</source>
            <comment>2011</comment>
            <extracomment>group: Transfer menu</extracomment>
            <translation>&amp;Recibir archivos con IND$FILE...	Alt+G</translation>
        </message>
        <message>
            <source>IND$FILE Send</source>
            <comment>2012</comment>
            <translation>Envío IND$FILE</translation>
        </message>
        <message>
            <source>IND$FILE Receive</source>
            <comment>2013</comment>
            <translation>Recepción IND$FILE</translation>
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
            <translation>Binario</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>2019</comment>
            <translation>Predeterminado</translation>
        </message>
        <message>
            <source>Fixed</source>
            <comment>2020</comment>
            <translation>Fijo</translation>
        </message>
        <message>
            <source>Variable</source>
            <comment>2021</comment>
            <translation>Variable</translation>
        </message>
        <message>
            <source>Undefined</source>
            <comment>2022</comment>
            <translation>No definido</translation>
        </message>
        <message>
            <source>None</source>
            <comment>2023</comment>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>Cylinders</source>
            <comment>2024</comment>
            <translation>Cilindros</translation>
        </message>
        <message>
            <source>Tracks</source>
            <comment>2025</comment>
            <translation>Pistas</translation>
        </message>
        <message>
            <source>Blocks</source>
            <comment>2026</comment>
            <translation>Bloques</translation>
        </message>
        <message>
            <source>ANSI</source>
            <comment>2027</comment>
            <translation>ANSI</translation>
        </message>
        <message>
            <source>Receive options</source>
            <comment>2028</comment>
            <translation>Opciones de recepción</translation>
        </message>
        <message>
            <source>Send options</source>
            <comment>2029</comment>
            <translation>Opciones de envío</translation>
        </message>
        <message>
            <source>Too many retries, file transfer stopped.</source>
            <comment>2030</comment>
            <translation>Demasiados reintentos, se detuvo la transferencia de archivos.</translation>
        </message>
        <message>
            <source>IND$FILE Transfer Error</source>
            <comment>2031</comment>
            <translation>Error de transferencia IND$FILE</translation>
        </message>
        <message>
            <source>-Use local file name-</source>
            <comment>2032</comment>
            <translation>-Usar el nombre del archivo local-</translation>
        </message>
        <message>
            <source>Make sure the session is at the host command prompt, then choose the files to send and the host file name.</source>
            <comment>2033</comment>
            <translation>Compruebe que la sesión está en el símbolo del sistema del host y elija los archivos que se envían y el nombre del archivo del host.</translation>
        </message>
        <message>
            <source>Make sure the session is at the host command prompt, then give the host file and where it goes.</source>
            <comment>2034</comment>
            <translation>Compruebe que la sesión está en el símbolo del sistema del host e indique el archivo del host y su destino.</translation>
        </message>
        <message>
            <source>Must provide a host filename.</source>
            <comment>2035</comment>
            <translation>Debe indicar un nombre de archivo del host.</translation>
        </message>
        <message>
            <source>The file name is too long:
%s</source>
            <comment>2036</comment>
            <translation>El nombre del archivo es demasiado largo:
%s</translation>
        </message>
        <message>
            <source>The host file name made from this file name cannot be used in a host command:
%s
Give the host file name yourself.</source>
            <comment>2037</comment>
            <translation>El nombre de archivo del host obtenido de este nombre no se puede usar en un comando del host:
%s
Indique usted mismo el nombre del archivo del host.</translation>
        </message>
        <message>
            <source>IND$FILE Properties</source>
            <comment>2040</comment>
            <translation>Propiedades de IND$FILE</translation>
        </message>
        <message>
            <source>TSO Properties</source>
            <comment>2041</comment>
            <translation>Propiedades de TSO</translation>
        </message>
        <message>
            <source>&amp;Host environment:</source>
            <comment>2042</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Entorno del host:</translation>
        </message>
        <message>
            <source>&amp;Record format:</source>
            <comment>2043</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Formato de registro:</translation>
        </message>
        <message>
            <source>&amp;Logical record length:</source>
            <comment>2044</comment>
            <extracomment>group: Properties dialog; TSO dialog</extracomment>
            <translation>&amp;Longitud lógica de registro:</translation>
        </message>
        <message>
            <source>&amp;File format:</source>
            <comment>2045</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Formato de &amp;archivo:</translation>
        </message>
        <message>
            <source>&amp;Enable CR/LF handling</source>
            <comment>2046</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Activar tratamiento de C&amp;R/LF</translation>
        </message>
        <message>
            <source>&amp;Overwrite existing files without prompting</source>
            <comment>2047</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>&amp;Sobrescribir archivos existentes sin preguntar</translation>
        </message>
        <message>
            <source>Pac&amp;ket size:</source>
            <comment>2048</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Tamaño de pa&amp;quete:</translation>
        </message>
        <message>
            <source>Start-&amp;up time-out:</source>
            <comment>2049</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Tiempo de espera de i&amp;nicio:</translation>
        </message>
        <message>
            <source>Res&amp;ponse time-out:</source>
            <comment>2050</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Tiempo de espera de res&amp;puesta:</translation>
        </message>
        <message>
            <source>&amp;Consecutive retries:</source>
            <comment>2051</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Reintentos &amp;consecutivos:</translation>
        </message>
        <message>
            <source>&amp;Maximum number of retries:</source>
            <comment>2052</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Número &amp;máximo de reintentos:</translation>
        </message>
        <message>
            <source>Additional &amp;IND$FILE commands:</source>
            <comment>2053</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Comandos &amp;IND$FILE adicionales:</translation>
        </message>
        <message>
            <source>Sho&amp;w host command on transfer dialog</source>
            <comment>2054</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Mostrar el coman&amp;do del host en el cuadro de transferencia</translation>
        </message>
        <message>
            <source>&amp;TSO Properties...</source>
            <comment>2055</comment>
            <extracomment>group: Properties dialog</extracomment>
            <translation>Propiedades de &amp;TSO...</translation>
        </message>
        <message>
            <source>&amp;Block size:</source>
            <comment>2056</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Tamaño de &amp;bloque:</translation>
        </message>
        <message>
            <source>&amp;Allocation units:</source>
            <comment>2057</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>&amp;Unidades de asignación:</translation>
        </message>
        <message>
            <source>&amp;Primary quantity:</source>
            <comment>2058</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Cantidad &amp;primaria:</translation>
        </message>
        <message>
            <source>&amp;Secondary quantity:</source>
            <comment>2059</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Cantidad &amp;secundaria:</translation>
        </message>
        <message>
            <source>A&amp;verage block size:</source>
            <comment>2060</comment>
            <extracomment>group: TSO dialog</extracomment>
            <translation>Tamaño m&amp;edio de bloque:</translation>
        </message>
        <message>
            <source>Host file</source>
            <comment>2061</comment>
            <translation>Archivo del host</translation>
        </message>
        <message>
            <source>&amp;Host file name:</source>
            <comment>2062</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>Nombre del archivo del &amp;host:</translation>
        </message>
        <message>
            <source>Pa&amp;ssword:</source>
            <comment>2063</comment>
            <extracomment>group: File dialog</extracomment>
            <translation>Contra&amp;seña:</translation>
        </message>
        <message>
            <source>Host command:</source>
            <comment>2064</comment>
            <translation>Comando del host:</translation>
        </message>
        <message>
            <source>K bytes</source>
            <comment>2065</comment>
            <translation>KB</translation>
        </message>
        <message>
            <source>seconds</source>
            <comment>2066</comment>
            <translation>segundos</translation>
        </message>
        <message>
            <source>bytes</source>
            <comment>2067</comment>
            <translation>bytes</translation>
        </message>
        <message>
            <source>Enter a number from %d to %d.</source>
            <comment>2068</comment>
            <translation>Escriba un número de %d a %d.</translation>
        </message>
        <message>
            <source>&amp;Abort</source>
            <comment>2114</comment>
            <translation>&amp;Interrumpir</translation>
        </message>
        <message>
            <source>orlisk.hlp</source>
            <comment>5119</comment>
            <translation>orlisk.hlp</translation>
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
