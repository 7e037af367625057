<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>CommMethod\Slat</name>
        <message>
            <source>SuperLAT &amp;Properties...	Alt+N</source>
            <comment>555</comment>
            <translation>&amp;Propiedades de SuperLAT...	Alt+N</translation>
        </message>
        <message>
            <source>SuperLAT connection</source>
            <comment>556</comment>
            <translation>Conexión SuperLAT</translation>
        </message>
        <message>
            <source>SuperLAT protocol not loaded. This is a protocol which can be purchased separately from Varnel.</source>
            <comment>557</comment>
            <translation>El protocolo SuperLAT no está cargado. Este protocolo se puede adquirir por separado a Varnel.</translation>
        </message>
        <message>
            <source>SuperLAT Properties</source>
            <comment>558</comment>
            <translation>Propiedades de SuperLAT</translation>
        </message>
        <message>
            <source>Connect</source>
            <comment>559</comment>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>You have exceeded the maximum number of LAT sessions.</source>
            <comment>560</comment>
            <translation>Ha superado el número máximo de sesiones LAT.</translation>
        </message>
        <message>
            <source>&amp;Service password for  "</source>
            <comment>561</comment>
            <translation>&amp;Contraseña del servicio  "</translation>
        </message>
        <message>
            <source>Incorrect password. Connection failed.</source>
            <comment>562</comment>
            <translation>Contraseña incorrecta. No se pudo conectar.</translation>
        </message>
        <message>
            <source>slatenu.hlp</source>
            <comment>5119</comment>
            <translation>slatenu.hlp</translation>
        </message>
        <message>
            <source>Services</source>
            <comment>15000</comment>
            <translation>Servicios</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>15001</comment>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>&amp;LAT services:</source>
            <comment>15002</comment>
            <extracomment>group: Services page</extracomment>
            <translation>Servicios &amp;LAT:</translation>
        </message>
        <message>
            <source>&amp;Refresh Services</source>
            <comment>15003</comment>
            <extracomment>group: Services page</extracomment>
            <translation>&amp;Actualizar servicios</translation>
        </message>
        <message>
            <source>&amp;Service password:</source>
            <comment>15004</comment>
            <extracomment>group: Services page</extracomment>
            <translation>&amp;Contraseña del servicio:</translation>
        </message>
        <message>
            <source>&amp;Save service password</source>
            <comment>15005</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Guardar la contraseña del servicio</translation>
        </message>
        <message>
            <source>A&amp;utomatically connect when opening this session</source>
            <comment>15006</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Conectar a&amp;utomáticamente al abrir esta sesión</translation>
        </message>
        <message>
            <source>LAT Connection</source>
            <comment>15007</comment>
            <translation>Conexión LAT</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>15008</comment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>15009</comment>
            <translation>Cancelar</translation>
        </message>
    </context>
</TS>
