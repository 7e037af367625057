<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>KbdMapEditor</name>
        <message>
            <source>Left</source>
            <comment>4040</comment>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Right</source>
            <comment>4042</comment>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Alt</source>
            <comment>4120</comment>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Shift</source>
            <comment>4136</comment>
            <translation>Mayús</translation>
        </message>
        <message>
            <source>Keyboard Map Editor</source>
            <comment>4215</comment>
            <translation>Editor de asignaciones de teclado</translation>
        </message>
        <message>
            <source>The designated keyboard map file could not be read.&#13;
Using the &lt;Default&gt; keyboard map instead.</source>
            <comment>4216</comment>
            <translation>No se pudo leer el archivo de asignación de teclado indicado.&#13;
Se usa en su lugar la asignación &lt;Predeterminada&gt;.</translation>
        </message>
        <message>
            <source>The keyboard map has been modified.&#13;
Save changes?</source>
            <comment>4217</comment>
            <translation>La asignación de teclado ha cambiado.&#13;
¿Desea guardar los cambios?</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>4328</comment>
            <translation>Asignación</translation>
        </message>
        <message>
            <source>Unable to open and read requested keyboard map file.</source>
            <comment>4329</comment>
            <translation>No se puede abrir ni leer el archivo de asignación de teclado solicitado.</translation>
        </message>
        <message>
            <source>The requested keyboard map file is not valid.</source>
            <comment>4330</comment>
            <translation>El archivo de asignación de teclado solicitado no es válido.</translation>
        </message>
        <message>
            <source>A request for memory failed.</source>
            <comment>4331</comment>
            <translation>Falló una solicitud de memoria.</translation>
        </message>
        <message>
            <source>User request could not be carried out.</source>
            <comment>4332</comment>
            <translation>No se pudo llevar a cabo la solicitud.</translation>
        </message>
        <message>
            <source>Select PC keys to map and then assign actions to be performed.</source>
            <comment>4358</comment>
            <translation>Seleccione las teclas del PC que desea asignar y asígneles después las acciones.</translation>
        </message>
        <message>
            <source>PC key mapped.</source>
            <comment>4359</comment>
            <translation>Tecla del PC asignada.</translation>
        </message>
        <message>
            <source>PC key unmapped.</source>
            <comment>4360</comment>
            <translation>Se quitó la asignación de la tecla del PC.</translation>
        </message>
        <message>
            <source>Assigned to string.</source>
            <comment>4361</comment>
            <translation>Asignada a una cadena.</translation>
        </message>
        <message>
            <source>Assigned to terminal key.</source>
            <comment>4364</comment>
            <translation>Asignada a una tecla del terminal.</translation>
        </message>
        <message>
            <source>New keyboard map established, default PC key mappings assigned.</source>
            <comment>4365</comment>
            <translation>Se creó una asignación de teclado nueva con las asignaciones predeterminadas de las teclas del PC.</translation>
        </message>
        <message>
            <source>The requested keyboard map was not readable, default PC key mappings assigned.</source>
            <comment>4366</comment>
            <translation>La asignación de teclado solicitada no se pudo leer; se usan las asignaciones predeterminadas de las teclas del PC.</translation>
        </message>
        <message>
            <source>The keyboard map was saved.</source>
            <comment>4367</comment>
            <translation>Se guardó la asignación de teclado.</translation>
        </message>
        <message>
            <source>File menu.</source>
            <comment>4368</comment>
            <translation>Menú Archivo.</translation>
        </message>
        <message>
            <source>Option menu.</source>
            <comment>4369</comment>
            <translation>Menú Opciones.</translation>
        </message>
        <message>
            <source>Help menu.</source>
            <comment>4370</comment>
            <translation>Menú Ayuda.</translation>
        </message>
        <message>
            <source>Start a new keyboard map.</source>
            <comment>4371</comment>
            <translation>Empieza una asignación de teclado nueva.</translation>
        </message>
        <message>
            <source>Open an existing keyboard map or the default map.</source>
            <comment>4372</comment>
            <translation>Abre una asignación de teclado existente o la predeterminada.</translation>
        </message>
        <message>
            <source>Quit keyboard map editor and return to Velkor.</source>
            <comment>4373</comment>
            <translation>Sale del editor de asignaciones de teclado y vuelve a Velkor.</translation>
        </message>
        <message>
            <source>Save keyboard map to original file name.</source>
            <comment>4374</comment>
            <translation>Guarda la asignación de teclado con el nombre de archivo original.</translation>
        </message>
        <message>
            <source>Save keyboard map to new file name.</source>
            <comment>4375</comment>
            <translation>Guarda la asignación de teclado con un nombre de archivo nuevo.</translation>
        </message>
        <message>
            <source>Set keyboard map name and startup conditions.</source>
            <comment>4376</comment>
            <translation>Establece el nombre de la asignación de teclado y las condiciones iniciales.</translation>
        </message>
        <message>
            <source>Choose a PC keyboard layout.</source>
            <comment>4380</comment>
            <translation>Elige una distribución de teclado de PC.</translation>
        </message>
        <message>
            <source>Choose a Terminal keyboard layout.</source>
            <comment>4381</comment>
            <translation>Elige una distribución de teclado de terminal.</translation>
        </message>
        <message>
            <source>View a text description of the keyboard map.</source>
            <comment>4382</comment>
            <translation>Muestra una descripción en texto de la asignación de teclado.</translation>
        </message>
        <message>
            <source>Toggle the PC visual keyboard Numlock state.</source>
            <comment>4383</comment>
            <translation>Alterna el estado de Bloq Num del teclado de PC mostrado.</translation>
        </message>
        <message>
            <source>Character string to type:</source>
            <comment>4397</comment>
            <translation>Cadena de caracteres que se escribe:</translation>
        </message>
        <message>
            <source>&amp;Show:</source>
            <comment>4398</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Mostrar:</translation>
        </message>
        <message>
            <source>The selected PC key is disabled.</source>
            <comment>4399</comment>
            <translation>La tecla del PC seleccionada está desactivada.</translation>
        </message>
        <message>
            <source>The selected PC key toggles the numeric keypad shift.</source>
            <comment>4400</comment>
            <translation>La tecla del PC seleccionada alterna el teclado numérico.</translation>
        </message>
        <message>
            <source>Current selected PC key not mapped.&#13;
Map it?</source>
            <comment>4405</comment>
            <translation>La tecla del PC seleccionada no está asignada.&#13;
¿Desea asignarla?</translation>
        </message>
        <message>
            <source>The map name is not unique.&#13;
Overwrite the old map?</source>
            <comment>4406</comment>
            <translation>El nombre de la asignación no es único.&#13;
¿Desea sobrescribir la asignación anterior?</translation>
        </message>
        <message>
            <source>&lt;Default Data General keyboard map&gt;</source>
            <comment>4408</comment>
            <translation>&lt;Asignación Data General predeterminada&gt;</translation>
        </message>
        <message>
            <source>&lt;Default 3270 keyboard map&gt;</source>
            <comment>4409</comment>
            <translation>&lt;Asignación 3270 predeterminada&gt;</translation>
        </message>
        <message>
            <source>&lt;Default VT keyboard map&gt;</source>
            <comment>4410</comment>
            <translation>&lt;Asignación VT predeterminada&gt;</translation>
        </message>
        <message>
            <source>PC Keyboards</source>
            <comment>4411</comment>
            <translation>Teclados de PC</translation>
        </message>
        <message>
            <source>PC keyboards:</source>
            <comment>4412</comment>
            <translation>Teclados de PC:</translation>
        </message>
        <message>
            <source>Terminal Keyboards</source>
            <comment>4413</comment>
            <translation>Teclados de terminal</translation>
        </message>
        <message>
            <source>Terminal keyboards:</source>
            <comment>4414</comment>
            <translation>Teclados de terminal:</translation>
        </message>
        <message>
            <source>Assigned to disabled key.</source>
            <comment>4415</comment>
            <translation>Asignada como tecla desactivada.</translation>
        </message>
        <message>
            <source>Assigned to toggle Numlock.</source>
            <comment>4416</comment>
            <translation>Asignada a alternar Bloq Num.</translation>
        </message>
        <message>
            <source>Assigned to activate keyboard map.</source>
            <comment>4418</comment>
            <translation>Asignada a activar una asignación de teclado.</translation>
        </message>
        <message>
            <source>The key you attempted to select is not mappable.</source>
            <comment>4420</comment>
            <translation>La tecla que intentó seleccionar no se puede asignar.</translation>
        </message>
        <message>
            <source>Ctrl</source>
            <comment>4458</comment>
            <translation>Ctrl</translation>
        </message>
        <message>
            <source>As is</source>
            <comment>4462</comment>
            <translation>Sin cambios</translation>
        </message>
        <message>
            <source>Off</source>
            <comment>4463</comment>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>On</source>
            <comment>4464</comment>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Map - Key Assignments Summary</source>
            <comment>4465</comment>
            <translation>Asignación - Resumen de asignaciones de teclas</translation>
        </message>
        <message>
            <source>%1 - Key Assignments Summary</source>
            <comment>4466</comment>
            <translation>%1 - Resumen de asignaciones de teclas</translation>
        </message>
        <message>
            <source>Disabled Key</source>
            <comment>4467</comment>
            <translation>Tecla desactivada</translation>
        </message>
        <message>
            <source>Toggle Numlock</source>
            <comment>4471</comment>
            <translation>Alternar Bloq Num</translation>
        </message>
        <message>
            <source>Activate keyboard map</source>
            <comment>4472</comment>
            <translation>Activar asignación de teclado</translation>
        </message>
        <message>
            <source>Terminal key: %1%2</source>
            <comment>4473</comment>
            <translation>Tecla del terminal: %1%2</translation>
        </message>
        <message>
            <source>Unable to start print job.</source>
            <comment>4474</comment>
            <translation>No se puede iniciar el trabajo de impresión.</translation>
        </message>
        <message>
            <source>Velkor Keyboard Map:  %1</source>
            <comment>4475</comment>
            <translation>Asignación de teclado de Velkor:  %1</translation>
        </message>
        <message>
            <source>Default</source>
            <comment>4476</comment>
            <translation>Predeterminada</translation>
        </message>
        <message>
            <source>Date printed:</source>
            <comment>4477</comment>
            <translation>Fecha de impresión:</translation>
        </message>
        <message>
            <source>Action                   PC Keys</source>
            <comment>4478</comment>
            <translation>Acción                   Teclas PC</translation>
        </message>
        <message>
            <source>Command</source>
            <comment>4495</comment>
            <translation>Comando</translation>
        </message>
        <message>
            <source>&lt;Default 5250 keyboard map&gt;</source>
            <comment>4497</comment>
            <translation>&lt;Asignación 5250 predeterminada&gt;</translation>
        </message>
        <message>
            <source>None</source>
            <comment>4498</comment>
            <translation>Ninguna</translation>
        </message>
        <message>
            <source>A  mapped modifier key (Shift, Control or Alt)&#13;
was found in the map, but was not reachable&#13;
based on the current option settings.It was&#13;
deleted from the map.</source>
            <comment>4499</comment>
            <translation>Se encontró en la asignación una tecla modificadora&#13;
asignada (Mayús, Control o Alt) que no era accesible&#13;
con las opciones actuales. Se ha&#13;
quitado de la asignación.</translation>
        </message>
        <message>
            <source>Assigned to execute script macro.</source>
            <comment>4505</comment>
            <translation>Asignada a ejecutar una macro.</translation>
        </message>
        <message>
            <source>PCKey</source>
            <comment>4506</comment>
            <translation>PCKey</translation>
        </message>
        <message>
            <source>An error has occurred while trying to write the &#13;
keyboard map to disk.  The map was not saved.</source>
            <comment>4507</comment>
            <translation>Se produjo un error al escribir la &#13;
asignación de teclado en el disco.  No se guardó la asignación.</translation>
        </message>
        <message>
            <source>Show toolbar:</source>
            <comment>4508</comment>
            <translation>Mostrar barra de herramientas:</translation>
        </message>
        <message>
            <source>Run macro:</source>
            <comment>4509</comment>
            <translation>Ejecutar macro:</translation>
        </message>
        <message>
            <source>Undefined macro</source>
            <comment>4510</comment>
            <translation>Macro no definida</translation>
        </message>
        <message>
            <source>&lt;Default WYSE keyboard map&gt;</source>
            <comment>4516</comment>
            <translation>&lt;Asignación WYSE predeterminada&gt;</translation>
        </message>
        <message>
            <source>The map name you have chosen can not be used in&#13;
the folder you have specified.  This is probably &#13;
because the folder will only accept names in&#13;
 MS_DOS format.&#13;

Try using a name with 8 or fewer characters and&#13;
no spaces.</source>
            <comment>4531</comment>
            <translation>El nombre elegido no se puede usar en&#13;
la carpeta indicada.  Probablemente &#13;
la carpeta solo acepta nombres en&#13;
 formato MS-DOS.&#13;

Pruebe un nombre de 8 caracteres como máximo&#13;
y sin espacios.</translation>
        </message>
        <message>
            <source>A PC key mapped to this action will be disabled.</source>
            <comment>4546</comment>
            <translation>Una tecla del PC asignada a esta acción quedará desactivada.</translation>
        </message>
        <message>
            <source>A PC key mapped to this action will function  like the  'Num Lock' key.  </source>
            <comment>4547</comment>
            <translation>Una tecla del PC asignada a esta acción funcionará  como la  tecla 'Bloq Num'.  </translation>
        </message>
        <message>
            <source>You cannot edit a macro while another macro is running.
You must stop the currently running macro before you can edit this one.

Do you want to stop the currently running macro?</source>
            <comment>4558</comment>
            <translation>No puede editar una macro mientras se ejecuta otra.
Debe detener la macro en ejecución antes de editar esta.

¿Desea detener la macro en ejecución?</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <comment>4600</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;New</source>
            <comment>4601</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>&amp;Open...</source>
            <comment>4602</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Abrir...</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <comment>4603</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Guardar</translation>
        </message>
        <message>
            <source>Save &amp;As...</source>
            <comment>4604</comment>
            <extracomment>group: File menu</extracomment>
            <translation>Guardar c&amp;omo...</translation>
        </message>
        <message>
            <source>&amp;View Summary...</source>
            <comment>4605</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Ver resumen...</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <comment>4606</comment>
            <extracomment>group: File menu</extracomment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Options</source>
            <comment>4607</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>&amp;Opciones</translation>
        </message>
        <message>
            <source>PC &amp;Num Lock Mode</source>
            <comment>4608</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Modo Bloq &amp;Num del PC</translation>
        </message>
        <message>
            <source>&amp;PC Keyboards...</source>
            <comment>4609</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Teclados de &amp;PC...</translation>
        </message>
        <message>
            <source>&amp;Terminal Keyboards...</source>
            <comment>4610</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>Teclados de &amp;terminal...</translation>
        </message>
        <message>
            <source>Key &amp;Options...</source>
            <comment>4611</comment>
            <extracomment>group: Options menu</extracomment>
            <translation>&amp;Opciones de teclas...</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <comment>4612</comment>
            <extracomment>group: Menu bar</extracomment>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>Velkor &amp;Help Topics</source>
            <comment>4613</comment>
            <translation>&amp;Temas de ayuda de Velkor</translation>
        </message>
        <message>
            <source>PC key mapped to:</source>
            <comment>4614</comment>
            <translation>Tecla del PC asignada a:</translation>
        </message>
        <message>
            <source>&amp;Map</source>
            <comment>4615</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Asignar</translation>
        </message>
        <message>
            <source>&amp;Unmap</source>
            <comment>4616</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>&amp;Quitar asignación</translation>
        </message>
        <message>
            <source>Edit/Debug Macro</source>
            <comment>4617</comment>
            <translation>Editar/depurar macro</translation>
        </message>
        <message>
            <source>&amp;Current keyboard map:</source>
            <comment>4618</comment>
            <extracomment>group: Editor window</extracomment>
            <translation>Asignación de teclado a&amp;ctual:</translation>
        </message>
        <message>
            <source>Terminal key</source>
            <comment>4619</comment>
            <translation>Tecla del terminal</translation>
        </message>
        <message>
            <source>Disable PC Key</source>
            <comment>4620</comment>
            <translation>Desactivar tecla del PC</translation>
        </message>
        <message>
            <source>Toggle Numlock</source>
            <comment>4621</comment>
            <translation>Alternar Bloq Num</translation>
        </message>
        <message>
            <source>Activate keyboard map</source>
            <comment>4622</comment>
            <translation>Activar asignación de teclado</translation>
        </message>
        <message>
            <source>Character string</source>
            <comment>4623</comment>
            <translation>Cadena de caracteres</translation>
        </message>
        <message>
            <source>Run Macro</source>
            <comment>4624</comment>
            <translation>Ejecutar macro</translation>
        </message>
        <message>
            <source>All Keyboard Maps</source>
            <comment>4625</comment>
            <translation>Todas las asignaciones de teclado</translation>
        </message>
        <message>
            <source>Workgroup Keyboard Maps</source>
            <comment>4626</comment>
            <translation>Asignaciones de teclado del grupo de trabajo</translation>
        </message>
        <message>
            <source>User Keyboard Maps</source>
            <comment>4627</comment>
            <translation>Asignaciones de teclado del usuario</translation>
        </message>
        <message>
            <source>Open Keyboard Map</source>
            <comment>4628</comment>
            <translation>Abrir asignación de teclado</translation>
        </message>
        <message>
            <source>Save Keyboard Map</source>
            <comment>4629</comment>
            <translation>Guardar asignación de teclado</translation>
        </message>
        <message>
            <source>&amp;Save map in folder for:</source>
            <comment>4630</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>&amp;Guardar la asignación en la carpeta de:</translation>
        </message>
        <message>
            <source>&amp;Existing keyboard maps:</source>
            <comment>4631</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>Asignaciones de teclado &amp;existentes:</translation>
        </message>
        <message>
            <source>&amp;Keyboard map name:</source>
            <comment>4632</comment>
            <extracomment>group: Save dialog</extracomment>
            <translation>&amp;Nombre de la asignación de teclado:</translation>
        </message>
        <message>
            <source>Keyboard Map Options</source>
            <comment>4633</comment>
            <translation>Opciones de la asignación de teclado</translation>
        </message>
        <message>
            <source>Initial conditions</source>
            <comment>4634</comment>
            <translation>Condiciones iniciales</translation>
        </message>
        <message>
            <source>&amp;Num Lock:</source>
            <comment>4635</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Bloq &amp;Num:</translation>
        </message>
        <message>
            <source>&amp;Caps Lock:</source>
            <comment>4636</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Bloq &amp;Mayús:</translation>
        </message>
        <message>
            <source>&amp;Shift keys function independently</source>
            <comment>4637</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Teclas Ma&amp;yús independientes</translation>
        </message>
        <message>
            <source>C&amp;ontrol keys function independently</source>
            <comment>4638</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Teclas C&amp;trl independientes</translation>
        </message>
        <message>
            <source>&amp;Alt keys function independently</source>
            <comment>4639</comment>
            <extracomment>group: Key Options dialog</extracomment>
            <translation>Teclas &amp;Alt independientes</translation>
        </message>
        <message>
            <source>Mappable Shift keys:</source>
            <comment>4640</comment>
            <translation>Teclas Mayús asignables:</translation>
        </message>
        <message>
            <source>Mappable Control keys:</source>
            <comment>4641</comment>
            <translation>Teclas Ctrl asignables:</translation>
        </message>
        <message>
            <source>Mappable Alt keys:</source>
            <comment>4642</comment>
            <translation>Teclas Alt asignables:</translation>
        </message>
        <message>
            <source>Keyboard Map Summary</source>
            <comment>4643</comment>
            <translation>Resumen de la asignación de teclado</translation>
        </message>
        <message>
            <source>&amp;Actions</source>
            <comment>4644</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>A&amp;cciones</translation>
        </message>
        <message>
            <source>PC key assignments</source>
            <comment>4645</comment>
            <translation>Asignaciones de las teclas del PC</translation>
        </message>
        <message>
            <source>&amp;Print Map...</source>
            <comment>4646</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>&amp;Imprimir asignación...</translation>
        </message>
        <message>
            <source>&amp;Delete Entry</source>
            <comment>4647</comment>
            <extracomment>group: Summary dialog</extracomment>
            <translation>&amp;Eliminar entrada</translation>
        </message>
        <message>
            <source>Please type a name for the keyboard map.</source>
            <comment>4648</comment>
            <translation>Escriba un nombre para la asignación de teclado.</translation>
        </message>
        <message>
            <source>' Type the lines of the macro here.</source>
            <comment>4649</comment>
            <translation>' Escriba aquí las líneas de la macro.</translation>
        </message>
        <message>
            <source>OK</source>
            <comment>4650</comment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <comment>4651</comment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>description</source>
            <comment>4652</comment>
            <translation>descripción</translation>
        </message>
        <message>
            <source>Keyboard Map</source>
            <comment>4653</comment>
            <translation>Asignación de teclado</translation>
        </message>
    </context>
</TS>
