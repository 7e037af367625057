<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>CommMethod\Modem</name>
        <message>
            <source>Modem Properties</source>
            <comment>511</comment>
            <translation>Propiedades del módem</translation>
        </message>
        <message>
            <source>Phone Number</source>
            <comment>512</comment>
            <translation>Número de teléfono</translation>
        </message>
        <message>
            <source>Options</source>
            <comment>513</comment>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>Modem</source>
            <comment>514</comment>
            <translation>Módem</translation>
        </message>
        <message>
            <source>Modem connection</source>
            <comment>515</comment>
            <translation>Conexión por módem</translation>
        </message>
        <message>
            <source>&amp;Dial</source>
            <comment>516</comment>
            <translation>&amp;Marcar</translation>
        </message>
        <message>
            <source>Modem &amp;Properties...	Alt+N</source>
            <comment>555</comment>
            <translation>&amp;Propiedades del módem...	Alt+N</translation>
        </message>
        <message>
            <source>There are no devices configured for Telephony use.
Would you like to run the Modem Control Panel to add a modem driver?
</source>
            <comment>556</comment>
            <translation>No hay ningún dispositivo configurado para telefonía.
¿Desea ejecutar el panel de control de módems para agregar un controlador de módem?
</translation>
        </message>
        <message>
            <source>Line Unavailable</source>
            <comment>557</comment>
            <translation>Línea no disponible</translation>
        </message>
        <message>
            <source>Line unnamed</source>
            <comment>558</comment>
            <translation>Línea sin nombre</translation>
        </message>
        <message>
            <source>Line Name is Empty</source>
            <comment>559</comment>
            <translation>El nombre de la línea está vacío</translation>
        </message>
        <message>
            <source>Attempt %lu of %lu</source>
            <comment>560</comment>
            <translation>Intento %lu de %lu</translation>
        </message>
        <message>
            <source>Wait for the credit card bong tone</source>
            <comment>561</comment>
            <translation>Esperar el tono de tarjeta de crédito</translation>
        </message>
        <message>
            <source>Wait for the second dial tone</source>
            <comment>562</comment>
            <translation>Esperar el segundo tono de marcado</translation>
        </message>
        <message>
            <source>Wait for the remote end to answer</source>
            <comment>563</comment>
            <translation>Esperar a que responda el otro extremo</translation>
        </message>
        <message>
            <source>Press OK when you are ready to continue dialing</source>
            <comment>564</comment>
            <translation>Haga clic en Aceptar cuando esté listo para seguir marcando</translation>
        </message>
        <message>
            <source>A change to the system configuration requires that all Telephony applications relinquish their use of Telephony before any can progress.  Some have not yet done so.
</source>
            <comment>565</comment>
            <translation>Un cambio en la configuración del sistema exige que todas las aplicaciones de telefonía dejen de usarla antes de que cualquiera pueda continuar.  Algunas aún no lo han hecho.
</translation>
        </message>
        <message>
            <source>This line doesn't support partial dialing</source>
            <comment>566</comment>
            <translation>Esta línea no admite la marcación parcial</translation>
        </message>
        <message>
            <source>Call was shut down</source>
            <comment>567</comment>
            <translation>Se cerró la llamada</translation>
        </message>
        <message>
            <source>Line Ringing</source>
            <comment>568</comment>
            <translation>La línea está sonando</translation>
        </message>
        <message>
            <source>TAPI line configuration has changed.</source>
            <comment>569</comment>
            <translation>La configuración de la línea TAPI ha cambiado.</translation>
        </message>
        <message>
            <source>Line selected is now Out of Service.</source>
            <comment>570</comment>
            <translation>La línea seleccionada está ahora fuera de servicio.</translation>
        </message>
        <message>
            <source>Line selected is now disconnected.</source>
            <comment>571</comment>
            <translation>La línea seleccionada está ahora desconectada.</translation>
        </message>
        <message>
            <source>Line selected is now out for maintenance.</source>
            <comment>572</comment>
            <translation>La línea seleccionada está ahora en mantenimiento.</translation>
        </message>
        <message>
            <source>Dial Tone</source>
            <comment>573</comment>
            <translation>Tono de marcado</translation>
        </message>
        <message>
            <source>Dialing Call</source>
            <comment>574</comment>
            <translation>Marcando</translation>
        </message>
        <message>
            <source>Call is Proceeding</source>
            <comment>575</comment>
            <translation>Llamada en curso</translation>
        </message>
        <message>
            <source>RingBack</source>
            <comment>576</comment>
            <translation>Tono de llamada</translation>
        </message>
        <message>
            <source>Line is busy</source>
            <comment>577</comment>
            <translation>La línea está ocupada</translation>
        </message>
        <message>
            <source>Line is idle</source>
            <comment>578</comment>
            <translation>La línea está libre</translation>
        </message>
        <message>
            <source>Special Info, probably couldn't dial number</source>
            <comment>579</comment>
            <translation>Información especial, probablemente no se pudo marcar el número</translation>
        </message>
        <message>
            <source>Remote Party Disconnected</source>
            <comment>580</comment>
            <translation>El otro extremo colgó</translation>
        </message>
        <message>
            <source>Disconnected: Unknown reason</source>
            <comment>581</comment>
            <translation>Desconectado: motivo desconocido</translation>
        </message>
        <message>
            <source>Remote Party rejected call</source>
            <comment>582</comment>
            <translation>El otro extremo rechazó la llamada</translation>
        </message>
        <message>
            <source>Disconnected: Local phone picked up</source>
            <comment>583</comment>
            <translation>Desconectado: se descolgó el teléfono local</translation>
        </message>
        <message>
            <source>Disconnected: Forwarded</source>
            <comment>584</comment>
            <translation>Desconectado: desviada</translation>
        </message>
        <message>
            <source>Disconnected: Busy</source>
            <comment>585</comment>
            <translation>Desconectado: ocupado</translation>
        </message>
        <message>
            <source>Disconnected: No Answer</source>
            <comment>586</comment>
            <translation>Desconectado: no hay respuesta</translation>
        </message>
        <message>
            <source>Disconnected: Bad Address</source>
            <comment>587</comment>
            <translation>Desconectado: dirección incorrecta</translation>
        </message>
        <message>
            <source>Disconnected: Unreachable</source>
            <comment>588</comment>
            <translation>Desconectado: inaccesible</translation>
        </message>
        <message>
            <source>Disconnected: Congestion</source>
            <comment>589</comment>
            <translation>Desconectado: congestión</translation>
        </message>
        <message>
            <source>Disconnected: Incompatible</source>
            <comment>590</comment>
            <translation>Desconectado: incompatible</translation>
        </message>
        <message>
            <source>Disconnected: Unavailable</source>
            <comment>591</comment>
            <translation>Desconectado: no disponible</translation>
        </message>
        <message>
            <source>Disconnected: No Dial Tone</source>
            <comment>592</comment>
            <translation>Desconectado: no hay tono de marcado</translation>
        </message>
        <message>
            <source>Disconnected: Invalid LINECALLSTATE</source>
            <comment>593</comment>
            <translation>Desconectado: LINECALLSTATE no válido</translation>
        </message>
        <message>
            <source>Connected to '%s'</source>
            <comment>594</comment>
            <translation>Conectado a '%s'</translation>
        </message>
        <message>
            <source>Failed to Connect to '%s'</source>
            <comment>595</comment>
            <translation>No se pudo conectar a '%s'</translation>
        </message>
        <message>
            <source>Unable to translate phone number</source>
            <comment>596</comment>
            <translation>No se puede convertir el número de teléfono</translation>
        </message>
        <message>
            <source>Configuration information relating to Telephony services appears to be corrupt.
  This could be the first time you have used the Telephony services.
  Would you like to configure the Telephony services?
</source>
            <comment>597</comment>
            <translation>La información de configuración de los servicios de telefonía parece dañada.
  Puede que sea la primera vez que usa los servicios de telefonía.
  ¿Desea configurar los servicios de telefonía?
</translation>
        </message>
        <message>
            <source>One of the components of the Telephony device driver is missing.
Use the Control Panel to set up the driver properly.
</source>
            <comment>598</comment>
            <translation>Falta uno de los componentes del controlador del dispositivo de telefonía.
Use el Panel de control para configurar correctamente el controlador.
</translation>
        </message>
        <message>
            <source>You have two copies of the same Telephony driver installed.
Use the Control Panel to remove one of the copies.
</source>
            <comment>599</comment>
            <translation>Hay dos copias del mismo controlador de telefonía instaladas.
Use el Panel de control para quitar una de ellas.
</translation>
        </message>
        <message>
            <source>Out of Memory error, canceling action.</source>
            <comment>600</comment>
            <translation>Memoria insuficiente, se cancela la acción.</translation>
        </message>
        <message>
            <source>Operation Failed for unknown reasons</source>
            <comment>601</comment>
            <translation>La operación falló por motivos desconocidos</translation>
        </message>
        <message>
            <source>A Telephony resource is temporarily unavaiable.  This could mean a short wait is necessary or that a non-TAPI application is using the line.</source>
            <comment>602</comment>
            <translation>Un recurso de telefonía no está disponible temporalmente.  Puede que haya que esperar un poco o que una aplicación que no es TAPI esté usando la línea.</translation>
        </message>
        <message>
            <source>Unable to launch the Modem Control Panel</source>
            <comment>603</comment>
            <translation>No se puede iniciar el panel de control de módems</translation>
        </message>
        <message>
            <source>Internal Error: Unable to set line configuration.</source>
            <comment>604</comment>
            <translation>Error interno: no se puede establecer la configuración de la línea.</translation>
        </message>
        <message>
            <source>Unable to Use Line. Line Version unsupported.</source>
            <comment>605</comment>
            <translation>No se puede usar la línea. Versión de línea no admitida.</translation>
        </message>
        <message>
            <source>Unable to Use Line. Error on Requested line.</source>
            <comment>606</comment>
            <translation>No se puede usar la línea. Error en la línea solicitada.</translation>
        </message>
        <message>
            <source>The selected line doesn't support VOICE capabilities</source>
            <comment>607</comment>
            <translation>La línea seleccionada no admite funciones VOICE</translation>
        </message>
        <message>
            <source>The selected line doesn't support DATAMODEM capabilities</source>
            <comment>608</comment>
            <translation>La línea seleccionada no admite funciones DATAMODEM</translation>
        </message>
        <message>
            <source>The selected line doesn't support MAKECALL capabilities</source>
            <comment>609</comment>
            <translation>La línea seleccionada no admite funciones MAKECALL</translation>
        </message>
        <message>
            <source>Unable to Use Line. Requested line is already in use.</source>
            <comment>610</comment>
            <translation>No se puede usar la línea. La línea solicitada ya está en uso.</translation>
        </message>
        <message>
            <source>The selected line is incompatible with Velkor Keswin.</source>
            <comment>611</comment>
            <translation>La línea seleccionada no es compatible con Velkor Keswin.</translation>
        </message>
        <message>
            <source>The selected line doesn't support the COMM/DATAMODEM device class.</source>
            <comment>612</comment>
            <translation>La línea seleccionada no admite la clase de dispositivo COMM/DATAMODEM.</translation>
        </message>
        <message>
            <source>Close</source>
            <comment>613</comment>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Remove selected entry?</source>
            <comment>614</comment>
            <translation>¿Quitar la entrada seleccionada?</translation>
        </message>
        <message>
            <source>Save changes to %s?</source>
            <comment>615</comment>
            <translation>¿Guardar los cambios en %s?</translation>
        </message>
        <message>
            <source>Unable to open phone book.  Access denied.</source>
            <comment>616</comment>
            <translation>No se puede abrir la libreta de teléfonos.  Acceso denegado.</translation>
        </message>
        <message>
            <source>Entry name cannot be blank.</source>
            <comment>617</comment>
            <translation>El nombre de la entrada no puede estar en blanco.</translation>
        </message>
        <message>
            <source>Ready to make a call.</source>
            <comment>618</comment>
            <translation>Listo para llamar.</translation>
        </message>
        <message>
            <source>The phone book is damaged and cannot be read. It is shown empty; a copy of it was kept as %s.</source>
            <comment>619</comment>
            <translation>La libreta de teléfonos está dañada y no se puede leer. Se muestra vacía; se guardó una copia como %s.</translation>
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
            <translation>&amp;Usar código de país, prefijo y propiedades de marcado</translation>
        </message>
        <message>
            <source>Country c&amp;ode:</source>
            <comment>14001</comment>
            <extracomment>group: Phone Number page; Phone Book dialog; Dialing Properties dialog</extracomment>
            <translation>Código de &amp;país:</translation>
        </message>
        <message>
            <source>&amp;Area code:</source>
            <comment>14002</comment>
            <extracomment>group: Phone Number page; Phone Book dialog; Dialing Properties dialog</extracomment>
            <translation>Pre&amp;fijo:</translation>
        </message>
        <message>
            <source>&amp;Phone number:</source>
            <comment>14003</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Número de &amp;teléfono:</translation>
        </message>
        <message>
            <source>Alternate &amp;1:</source>
            <comment>14004</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Alternativo &amp;1:</translation>
        </message>
        <message>
            <source>Alternate &amp;2:</source>
            <comment>14005</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Alternativo &amp;2:</translation>
        </message>
        <message>
            <source>Alternate &amp;3:</source>
            <comment>14006</comment>
            <extracomment>group: Phone Number page; Phone Book dialog</extracomment>
            <translation>Alternativo &amp;3:</translation>
        </message>
        <message>
            <source>Select Number from Phone &amp;Book...</source>
            <comment>14007</comment>
            <extracomment>group: Phone Number page</extracomment>
            <translation>Seleccionar número de la &amp;libreta...</translation>
        </message>
        <message>
            <source>&amp;Your location:</source>
            <comment>14008</comment>
            <extracomment>group: Options page</extracomment>
            <translation>U&amp;bicación:</translation>
        </message>
        <message>
            <source>Calling card:</source>
            <comment>14009</comment>
            <translation>Tarjeta de llamada:</translation>
        </message>
        <message>
            <source>Dialing &amp;properties...</source>
            <comment>14010</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Propiedades de marcado...</translation>
        </message>
        <message>
            <source>&amp;Redial after time out</source>
            <comment>14011</comment>
            <extracomment>group: Options page</extracomment>
            <translation>&amp;Volver a marcar tras el tiempo de espera</translation>
        </message>
        <message>
            <source>Redial</source>
            <comment>14012</comment>
            <translation>Volver a marcar</translation>
        </message>
        <message>
            <source>times</source>
            <comment>14013</comment>
            <translation>veces</translation>
        </message>
        <message>
            <source>A&amp;utomatically connect when opening this session</source>
            <comment>14014</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Conectar a&amp;utomáticamente al abrir esta sesión</translation>
        </message>
        <message>
            <source>&amp;Beep when connected</source>
            <comment>14015</comment>
            <extracomment>group: Options page</extracomment>
            <translation>Pi&amp;tido al conectar</translation>
        </message>
        <message>
            <source>&amp;Connect using:</source>
            <comment>14016</comment>
            <extracomment>group: Modem page</extracomment>
            <translation>&amp;Conectar mediante:</translation>
        </message>
        <message>
            <source>Con&amp;figure Modem...</source>
            <comment>14017</comment>
            <extracomment>group: Modem page</extracomment>
            <translation>Con&amp;figurar módem...</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>14018</comment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>14019</comment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Dialing</source>
            <comment>14020</comment>
            <translation>Marcando</translation>
        </message>
        <message>
            <source>&amp;Hang Up</source>
            <comment>14021</comment>
            <translation>&amp;Colgar</translation>
        </message>
        <message>
            <source>Phone Book</source>
            <comment>14022</comment>
            <translation>Libreta de teléfonos</translation>
        </message>
        <message>
            <source>S&amp;how:</source>
            <comment>14023</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Mostrar:</translation>
        </message>
        <message>
            <source>User Phone Book</source>
            <comment>14024</comment>
            <translation>Libreta de teléfonos del usuario</translation>
        </message>
        <message>
            <source>Workgroup Phone Book</source>
            <comment>14025</comment>
            <translation>Libreta de teléfonos del grupo de trabajo</translation>
        </message>
        <message>
            <source>&amp;Add Entry</source>
            <comment>14026</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Agregar entrada</translation>
        </message>
        <message>
            <source>&amp;Remove Entry</source>
            <comment>14027</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Quitar entrada</translation>
        </message>
        <message>
            <source>&amp;Edit Entry</source>
            <comment>14028</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Editar entrada</translation>
        </message>
        <message>
            <source>&amp;Use Country code and Area code</source>
            <comment>14029</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Usar código de país y prefijo</translation>
        </message>
        <message>
            <source>E&amp;ntry name:</source>
            <comment>14030</comment>
            <extracomment>group: Phone Book dialog</extracomment>
            <translation>&amp;Nombre de la entrada:</translation>
        </message>
        <message>
            <source>Dialing Properties</source>
            <comment>14031</comment>
            <translation>Propiedades de marcado</translation>
        </message>
        <message>
            <source>&amp;Location name:</source>
            <comment>14032</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Nombre de la &amp;ubicación:</translation>
        </message>
        <message>
            <source>&amp;Outside line prefix:</source>
            <comment>14033</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Prefijo de línea &amp;exterior:</translation>
        </message>
        <message>
            <source>&amp;Long distance prefix:</source>
            <comment>14034</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Prefijo de &amp;larga distancia:</translation>
        </message>
        <message>
            <source>&amp;International prefix:</source>
            <comment>14035</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Prefijo &amp;internacional:</translation>
        </message>
        <message>
            <source>&amp;Tone dialing</source>
            <comment>14036</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>Marcado por &amp;tonos</translation>
        </message>
        <message>
            <source>Modem Configuration</source>
            <comment>14037</comment>
            <translation>Configuración del módem</translation>
        </message>
        <message>
            <source>Serial &amp;device:</source>
            <comment>14038</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Dispositivo serie:</translation>
        </message>
        <message>
            <source>&amp;Speed (bits per second):</source>
            <comment>14039</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Velocidad (bits por segundo):</translation>
        </message>
        <message>
            <source>&amp;Initialisation command:</source>
            <comment>14040</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>Comando de &amp;inicialización:</translation>
        </message>
        <message>
            <source>Modem &amp;name:</source>
            <comment>14041</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Nombre del módem:</translation>
        </message>
        <message>
            <source>Number:</source>
            <comment>14042</comment>
            <translation>Número:</translation>
        </message>
        <message>
            <source>Status:</source>
            <comment>14043</comment>
            <translation>Estado:</translation>
        </message>
        <message>
            <source>Attempt:</source>
            <comment>14044</comment>
            <translation>Intento:</translation>
        </message>
        <message>
            <source>&amp;Disable call waiting with:</source>
            <comment>14045</comment>
            <extracomment>group: Dialing Properties dialog</extracomment>
            <translation>&amp;Desactivar llamada en espera con:</translation>
        </message>
        <message>
            <source>Dial &amp;modifiers it understands:</source>
            <comment>14046</comment>
            <extracomment>group: Modem Configuration dialog</extracomment>
            <translation>&amp;Modificadores de marcado que entiende:</translation>
        </message>
    </context>
</TS>
