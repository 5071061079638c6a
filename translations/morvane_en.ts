<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
    <context>
        <name>Morvane</name>
        <message>
            <source>Luz simple</source>
            <translation>Simple light</translation>
        </message>
        <message>
            <source>Luz regulable</source>
            <translation>Dimmable light</translation>
        </message>
        <message>
            <source>Luz RGB</source>
            <translation>RGB light</translation>
        </message>
        <message>
            <source>Control 1 bit</source>
            <translation>1-bit control</translation>
        </message>
        <message>
            <source>Control genérico 1byte</source>
            <translation>Generic 1-byte control</translation>
        </message>
        <message>
            <source>Persiana simple</source>
            <translation>Simple blind</translation>
        </message>
        <message>
            <source>Persiana regulable</source>
            <translation>Adjustable blind</translation>
        </message>
        <message>
            <source>Persiana gradhermetic</source>
            <translation>Gradhermetic blind</translation>
        </message>
        <message>
            <source>Control clima (con 1 bit)</source>
            <translation>Climate control (1-bit modes)</translation>
        </message>
        <message>
            <source>Control clima</source>
            <translation>Climate control</translation>
        </message>
        <message>
            <source>Control temperatura</source>
            <translation>Temperature control</translation>
        </message>
        <message>
            <source>Control temperatura termostato Jung</source>
            <translation>Jung thermostat temperature control</translation>
        </message>
        <message>
            <source>Visor temperatura</source>
            <translation>Temperature display</translation>
        </message>
        <message>
            <source>Visor viento</source>
            <translation>Wind display</translation>
        </message>
        <message>
            <source>Visor luminosidad</source>
            <translation>Brightness display</translation>
        </message>
        <message>
            <source>Visor lluvia</source>
            <translation>Rain display</translation>
        </message>
        <message>
            <source>Visor crepuscular</source>
            <translation>Twilight display</translation>
        </message>
        <message>
            <source>Apagado general</source>
            <translation>Central off</translation>
        </message>
        <message>
            <source>Bajar persianas</source>
            <translation>Lower all blinds</translation>
        </message>
        <message>
            <source>Simulador presencia</source>
            <translation>Presence simulation</translation>
        </message>
        <message>
            <source>Escena KNX</source>
            <translation>KNX scene</translation>
        </message>
        <message>
            <source>Televisión - IRTrans</source>
            <translation>Television - IRTrans</translation>
        </message>
        <message>
            <source>Televisión - Global Caché</source>
            <translation>Television - Global Caché</translation>
        </message>
        <message>
            <source>Multimedia - IRTrans</source>
            <translation>Multimedia - IRTrans</translation>
        </message>
        <message>
            <source>Multimedia - Global Caché</source>
            <translation>Multimedia - Global Caché</translation>
        </message>
        <message>
            <source>Alarma técnica</source>
            <translation>Technical alarm</translation>
        </message>
        <message>
            <source>Videoportero TKM</source>
            <translation>TKM door phone</translation>
        </message>
        <message>
            <source>Videoportero KNX - Mobotix</source>
            <translation>KNX door phone - Mobotix</translation>
        </message>
        <message>
            <source>Videoportero KNX - Axis</source>
            <translation>KNX door phone - Axis</translation>
        </message>
        <message>
            <source>Mobotix</source>
            <translation>Mobotix camera</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Axis camera</translation>
        </message>
        <message>
            <source>Luces</source>
            <translation>Lights</translation>
        </message>
        <message>
            <source>Controles genéricos</source>
            <translation>Generic controls</translation>
        </message>
        <message>
            <source>Persianas</source>
            <translation>Blinds</translation>
        </message>
        <message>
            <source>Controles climáticos</source>
            <translation>Climate controls</translation>
        </message>
        <message>
            <source>Visores climáticos</source>
            <translation>Weather displays</translation>
        </message>
        <message>
            <source>Controles generales</source>
            <translation>General functions</translation>
        </message>
        <message>
            <source>Controles multimedia</source>
            <translation>Multimedia controls</translation>
        </message>
        <message>
            <source>Alarmas</source>
            <translation>Alarms</translation>
        </message>
        <message>
            <source>Videoporteros</source>
            <translation>Door phones</translation>
        </message>
        <message>
            <source>Cámaras IP</source>
            <translation>IP cameras</translation>
        </message>
        <message>
            <source>Morvane Dedoreve 2.1.1</source>
            <translation>Morvane Dedoreve 2.1.1</translation>
        </message>
        <message>
            <source>Detalles de la habitación</source>
            <translation>Room details</translation>
        </message>
        <message>
            <source>Página Web del Integrador:</source>
            <translation>Integrator web page:</translation>
        </message>
        <message>
            <source>Diagrama</source>
            <translation>Diagram</translation>
        </message>
        <message>
            <source>Estancias</source>
            <translation>Rooms</translation>
        </message>
        <message>
            <source>Dispositivos</source>
            <translation>Devices</translation>
        </message>
        <message>
            <source>Diagrama de la instalación</source>
            <translation>Installation diagram</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Options</translation>
        </message>
        <message>
            <source>&amp;Nuevo</source>
            <translation>&amp;New</translation>
        </message>
        <message>
            <source>I&amp;mportar</source>
            <translation>I&amp;mport</translation>
        </message>
        <message>
            <source>&amp;Exportar</source>
            <translation>&amp;Export</translation>
        </message>
        <message>
            <source>&amp;Info</source>
            <translation>&amp;Info</translation>
        </message>
        <message>
            <source>Des&amp;plegar todo</source>
            <translation>E&amp;xpand all</translation>
        </message>
        <message>
            <source>Encoger &amp;todo</source>
            <translation>Co&amp;llapse all</translation>
        </message>
        <message>
            <source>&amp;Subir</source>
            <translation>&amp;Up</translation>
        </message>
        <message>
            <source>&amp;Bajar</source>
            <translation>Do&amp;wn</translation>
        </message>
        <message>
            <source>Detalles</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>Seleccione una habitación o dispositivo para ver sus características</source>
            <translation>Select a room or device to see its settings</translation>
        </message>
        <message>
            <source>Pulse el botón Añadir para agregar habitacions y dispositivos</source>
            <translation>Press the Add button to add rooms and devices</translation>
        </message>
        <message>
            <source>Detalles del dispositivo</source>
            <translation>Device details</translation>
        </message>
        <message>
            <source>Si sigue los datos de la configuración actual se borrarán.</source>
            <translation>If you go on, the data of the current configuration will be erased.</translation>
        </message>
        <message>
            <source>Que desea hacer?</source>
            <translation>What do you want to do?</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Untitled</translation>
        </message>
        <message>
            <source>Nombre del proyecto:</source>
            <translation>Project name:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Editar nombre del proyecto</source>
            <translation>Edit project name</translation>
        </message>
        <message>
            <source>Si sigue los cambios no guardados se perderán.</source>
            <translation>If you go on, unsaved changes will be lost.</translation>
        </message>
        <message>
            <source>Salir</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>&amp;Añadir</source>
            <translation>&amp;Add</translation>
        </message>
        <message>
            <source>&amp;Eliminar</source>
            <translation>&amp;Delete</translation>
        </message>
        <message>
            <source>Añadi&amp;r</source>
            <translation>Add de&amp;vice</translation>
        </message>
        <message>
            <source>E&amp;liminar</source>
            <translation>&amp;Remove device</translation>
        </message>
        <message>
            <source>&amp;Copiar</source>
            <translation>&amp;Copy</translation>
        </message>
        <message>
            <source>&amp;Duplicar</source>
            <translation>Duplica&amp;te</translation>
        </message>
        <message>
            <source>0 dispositivos</source>
            <translation>0 devices</translation>
        </message>
        <message>
            <source>%1 dispositivo</source>
            <translation>%1 device</translation>
        </message>
        <message>
            <source>%1 dispositivos</source>
            <translation>%1 devices</translation>
        </message>
        <message>
            <source>Guardar Configuración</source>
            <translation>Save Configuration</translation>
        </message>
        <message>
            <source>Config files (*.cfg)</source>
            <translation>Config files (*.cfg)</translation>
        </message>
        <message>
            <source>No se ha podido guardar la configuración en %1.</source>
            <translation>The configuration could not be saved to %1.</translation>
        </message>
        <message>
            <source>Los datos de la configuración actual se perderán.</source>
            <translation>The data of the current configuration will be lost.</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Abrir .cfg</source>
            <translation>Open .cfg</translation>
        </message>
        <message>
            <source>No se ha podido abrir %1.</source>
            <translation>%1 could not be opened.</translation>
        </message>
        <message>
            <source>El archivo %1 está dañado y no se ha importado.</source>
            <translation>The file %1 is damaged and was not imported.</translation>
        </message>
        <message>
            <source>%1 (línea %2, columna %3)</source>
            <translation>%1 (line %2, column %3)</translation>
        </message>
        <message>
            <source>_vista_previa</source>
            <translation>_preview</translation>
        </message>
        <message>
            <source>IP Privada destino:</source>
            <translation>Private destination IP:</translation>
        </message>
        <message>
            <source>Puerto Privado destino:</source>
            <translation>Private destination port:</translation>
        </message>
        <message>
            <source>Puerto Público destino:</source>
            <translation>Public destination port:</translation>
        </message>
        <message>
            <source>LED destino:</source>
            <translation>Destination LED:</translation>
        </message>
        <message>
            <source>Mando a distancia:</source>
            <translation>Remote control:</translation>
        </message>
        <message>
            <source>Expulsar:</source>
            <translation>Eject:</translation>
        </message>
        <message>
            <source>Encender:</source>
            <translation>Power:</translation>
        </message>
        <message>
            <source>AV:</source>
            <translation>AV:</translation>
        </message>
        <message>
            <source>Uno:</source>
            <translation>One:</translation>
        </message>
        <message>
            <source>Subir canal:</source>
            <translation>Channel up:</translation>
        </message>
        <message>
            <source>Dos:</source>
            <translation>Two:</translation>
        </message>
        <message>
            <source>Bajar canal:</source>
            <translation>Channel down:</translation>
        </message>
        <message>
            <source>Tres:</source>
            <translation>Three:</translation>
        </message>
        <message>
            <source>Silencio:</source>
            <translation>Mute:</translation>
        </message>
        <message>
            <source>Cuatro:</source>
            <translation>Four:</translation>
        </message>
        <message>
            <source>Subir volumen:</source>
            <translation>Volume up:</translation>
        </message>
        <message>
            <source>Cinco:</source>
            <translation>Five:</translation>
        </message>
        <message>
            <source>Bajar volumen:</source>
            <translation>Volume down:</translation>
        </message>
        <message>
            <source>Seis:</source>
            <translation>Six:</translation>
        </message>
        <message>
            <source>Aceptar:</source>
            <translation>OK:</translation>
        </message>
        <message>
            <source>Siete:</source>
            <translation>Seven:</translation>
        </message>
        <message>
            <source>Arriba:</source>
            <translation>Up:</translation>
        </message>
        <message>
            <source>Ocho:</source>
            <translation>Eight:</translation>
        </message>
        <message>
            <source>Abajo:</source>
            <translation>Down:</translation>
        </message>
        <message>
            <source>Nueve:</source>
            <translation>Nine:</translation>
        </message>
        <message>
            <source>Izquierda:</source>
            <translation>Left:</translation>
        </message>
        <message>
            <source>Cero:</source>
            <translation>Zero:</translation>
        </message>
        <message>
            <source>Derecha:</source>
            <translation>Right:</translation>
        </message>
        <message>
            <source>Saltar Derecha:</source>
            <translation>Skip right:</translation>
        </message>
        <message>
            <source>Saltar Izquierda:</source>
            <translation>Skip left:</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Play:</translation>
        </message>
        <message>
            <source>Grabar:</source>
            <translation>Record:</translation>
        </message>
        <message>
            <source>Pausa:</source>
            <translation>Pause:</translation>
        </message>
        <message>
            <source>Guía:</source>
            <translation>Guide:</translation>
        </message>
        <message>
            <source>Stop:</source>
            <translation>Stop:</translation>
        </message>
        <message>
            <source>Teletexto:</source>
            <translation>Teletext:</translation>
        </message>
        <message>
            <source>Atrás:</source>
            <translation>Back:</translation>
        </message>
        <message>
            <source>Información:</source>
            <translation>Information:</translation>
        </message>
        <message>
            <source>Adelante:</source>
            <translation>Forward:</translation>
        </message>
        <message>
            <source>Menú:</source>
            <translation>Menu:</translation>
        </message>
        <message>
            <source>Rojo:</source>
            <translation>Red:</translation>
        </message>
        <message>
            <source>Azul:</source>
            <translation>Blue:</translation>
        </message>
        <message>
            <source>Verde:</source>
            <translation>Green:</translation>
        </message>
        <message>
            <source>Amarillo:</source>
            <translation>Yellow:</translation>
        </message>
        <message>
            <source>Rojo</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>Naranja</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Amarillo</source>
            <translation>Yellow</translation>
        </message>
        <message>
            <source>Verde</source>
            <translation>Green</translation>
        </message>
        <message>
            <source>Azul</source>
            <translation>Blue</translation>
        </message>
        <message>
            <source>Rosa</source>
            <translation>Pink</translation>
        </message>
        <message>
            <source>Gris</source>
            <translation>Grey</translation>
        </message>
        <message>
            <source>Seleccione una imagen...</source>
            <translation>Choose a picture...</translation>
        </message>
        <message>
            <source>&amp;Nombre:</source>
            <translation>&amp;Name:</translation>
        </message>
        <message>
            <source>&amp;Color:</source>
            <translation>C&amp;olour:</translation>
        </message>
        <message>
            <source>&amp;Imagen:</source>
            <translation>&amp;Picture:</translation>
        </message>
        <message>
            <source>&amp;PIN:</source>
            <translation>P&amp;IN:</translation>
        </message>
        <message>
            <source>&amp;Seguridad:</source>
            <translation>&amp;Security:</translation>
        </message>
        <message>
            <source> Vista previa:</source>
            <translation> Preview:</translation>
        </message>
        <message>
            <source>Seleccionar imagen</source>
            <translation>Choose a picture</translation>
        </message>
        <message>
            <source>Icono dispositivo:</source>
            <translation>Device icon:</translation>
        </message>
        <message>
            <source>N&amp;ombre del dispositivo:	              </source>
            <translation>Name &amp;of the device:	              </translation>
        </message>
        <message>
            <source>&amp;Familia de dispositivos</source>
            <translation>Device &amp;family</translation>
        </message>
        <message>
            <source>&amp;Tipo de dispositivo:</source>
            <translation>Device t&amp;ype:</translation>
        </message>
        <message>
            <source>On / Off 1bit:</source>
            <translation>On / Off 1bit:</translation>
        </message>
        <message>
            <source>Reenvío estado 1bit:</source>
            <translation>Status feedback 1bit:</translation>
        </message>
        <message>
            <source>Valor 8bits:</source>
            <translation>Value 8bits:</translation>
        </message>
        <message>
            <source>Reenvío valor 8bits:</source>
            <translation>Value feedback 8bits:</translation>
        </message>
        <message>
            <source>Accionamiento corto 1bit:</source>
            <translation>Short press 1bit:</translation>
        </message>
        <message>
            <source>Accionamiento largo 1bit:</source>
            <translation>Long press 1bit:</translation>
        </message>
        <message>
            <source>Accionamiento corto 1bit:  </source>
            <translation>Short press 1bit:  </translation>
        </message>
        <message>
            <source>Accionamiento largo 1bit:  </source>
            <translation>Long press 1bit:  </translation>
        </message>
        <message>
            <source>Posición 8bits:</source>
            <translation>Position 8bits:</translation>
        </message>
        <message>
            <source>Reenvío posición 8bits:</source>
            <translation>Position feedback 8bits:</translation>
        </message>
        <message>
            <source>Temperatura 16b:</source>
            <translation>Temperature 16b:</translation>
        </message>
        <message>
            <source>Viento 16b:</source>
            <translation>Wind 16b:</translation>
        </message>
        <message>
            <source>Luminosidad 16b:</source>
            <translation>Brightness 16b:</translation>
        </message>
        <message>
            <source>Lluvia 1b:</source>
            <translation>Rain 1b:</translation>
        </message>
        <message>
            <source>Crepuscular 16b:</source>
            <translation>Twilight 16b:</translation>
        </message>
        <message>
            <source>On / Off 1 bit:</source>
            <translation>On / Off 1 bit:</translation>
        </message>
        <message>
            <source>Reenvío estado 1 bit:</source>
            <translation>Status feedback 1 bit:</translation>
        </message>
        <message>
            <source>Función central 1bit:</source>
            <translation>Central function 1bit:</translation>
        </message>
        <message>
            <source>Envío de valor 1:</source>
            <translation>Send value 1:</translation>
        </message>
        <message>
            <source>Dirección escena 8bits</source>
            <translation>Scene address 8bits</translation>
        </message>
        <message>
            <source>Número de escena 8bits</source>
            <translation>Scene number 8bits</translation>
        </message>
        <message>
            <source>Selección del modo KNX 8bits:</source>
            <translation>KNX mode selection 8bits:</translation>
        </message>
        <message>
            <source>Bloqueo del controlador 1bit:</source>
            <translation>Controller lock 1bit:</translation>
        </message>
        <message>
            <source>Estado del controlador 8bits:</source>
            <translation>Controller status 8bits:</translation>
        </message>
        <message>
            <source>Valor Rojo 8 bits:	</source>
            <translation>Red value 8 bits:	</translation>
        </message>
        <message>
            <source>Valor Verde 8 bits:	</source>
            <translation>Green value 8 bits:	</translation>
        </message>
        <message>
            <source>Valor Azul 8 bits:	</source>
            <translation>Blue value 8 bits:	</translation>
        </message>
        <message>
            <source>Reenvío valor Rojo 8 bits:	</source>
            <translation>Red value feedback 8 bits:	</translation>
        </message>
        <message>
            <source>Reenvío valor Verde 8 bits:	</source>
            <translation>Green value feedback 8 bits:	</translation>
        </message>
        <message>
            <source>Reenvío valor Azul 8 bits:	</source>
            <translation>Blue value feedback 8 bits:	</translation>
        </message>
        <message>
            <source>Valor predefinido 1:	</source>
            <translation>Preset value 1:	</translation>
        </message>
        <message>
            <source>Valor predefinido 2:	</source>
            <translation>Preset value 2:	</translation>
        </message>
        <message>
            <source>Salida modificación de 
consigna 16b:</source>
            <translation>Setpoint change 
output 16b:</translation>
        </message>
        <message>
            <source>Entrada modificación de 
consigna 16b:</source>
            <translation>Setpoint change 
input 16b:</translation>
        </message>
        <message>
            <source>Augmentar el rango de 
temperatura hasta los 70ºC:</source>
            <translation>Extend the temperature 
range up to 70ºC:</translation>
        </message>
        <message>
            <source>Dirección de grupo
subir persianas/abrir lamas:</source>
            <translation>Group address
raise blinds/open slats:</translation>
        </message>
        <message>
            <source>Dirección de grupo
bajar persianas/cerrar lamas:</source>
            <translation>Group address
lower blinds/close slats:</translation>
        </message>
        <message>
            <source>Dirección de grupo 1byte:</source>
            <translation>Group address 1byte:</translation>
        </message>
        <message>
            <source>Primer valor a enviar (0-255):</source>
            <translation>First value to send (0-255):</translation>
        </message>
        <message>
            <source>Texto primer valor:</source>
            <translation>First value text:</translation>
        </message>
        <message>
            <source>Segundo valor a enviar (0-255):</source>
            <translation>Second value to send (0-255):</translation>
        </message>
        <message>
            <source>Texto segundo valor:   </source>
            <translation>Second value text:   </translation>
        </message>
        <message>
            <source>Tercer valor a enviar (0-255):</source>
            <translation>Third value to send (0-255):</translation>
        </message>
        <message>
            <source>Texto tercer valor:</source>
            <translation>Third value text:</translation>
        </message>
        <message>
            <source>Cuarto valor a enviar (0-255):</source>
            <translation>Fourth value to send (0-255):</translation>
        </message>
        <message>
            <source>Texto cuarto valor:</source>
            <translation>Fourth value text:</translation>
        </message>
        <message>
            <source>Quinto valor a enviar (0-255):</source>
            <translation>Fifth value to send (0-255):</translation>
        </message>
        <message>
            <source>Texto quinto valor:</source>
            <translation>Fifth value text:</translation>
        </message>
        <message>
            <source>Modo confort 1b:</source>
            <translation>Comfort mode 1b:</translation>
        </message>
        <message>
            <source>Modo standby 1b:</source>
            <translation>Standby mode 1b:</translation>
        </message>
        <message>
            <source>Modo noche 1b:</source>
            <translation>Night mode 1b:</translation>
        </message>
        <message>
            <source>Protección extremos 1b:</source>
            <translation>Frost/heat protection 1b:</translation>
        </message>
        <message>
            <source>Bloqueo controlador 1b:</source>
            <translation>Controller lock 1b:</translation>
        </message>
        <message>
            <source>Estado controlador 8b:</source>
            <translation>Controller status 8b:</translation>
        </message>
        <message>
            <source>Entrada modificación consigna 8b:</source>
            <translation>Setpoint change input 8b:</translation>
        </message>
        <message>
            <source>Temperatura de consigna 16b:</source>
            <translation>Setpoint temperature 16b:</translation>
        </message>
        <message>
            <source>Reenvío modificación consigna 8b:</source>
            <translation>Setpoint change feedback 8b:</translation>
        </message>
        <message>
            <source>Estado alarma 14 bytes:</source>
            <translation>Alarm status 14 bytes:</translation>
        </message>
        <message>
            <source>IP  privada destino:</source>
            <translation>Private destination IP:</translation>
        </message>
        <message>
            <source>Puerto público destino:</source>
            <translation>Public destination port:</translation>
        </message>
        <message>
            <source>Nombre de usuario:</source>
            <translation>User name:</translation>
        </message>
        <message>
            <source>Contraseña:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>Accionamiento KNX:</source>
            <translation>KNX trigger:</translation>
        </message>
        <message>
            <source>Seleccione la habitación destino:</source>
            <translation>Select the target room:</translation>
        </message>
        <message>
            <source>Copiar dispositivos</source>
            <translation>Copy devices</translation>
        </message>
        <message>
            <source>Dispositivo </source>
            <translation>Device </translation>
        </message>
        <message>
            <source>Habitación </source>
            <translation>Room </translation>
        </message>
        <message>
            <source>No es un archivo regular (es una tubería, un dispositivo o una carpeta).</source>
            <translation>It is not a regular file (it is a pipe, a device or a folder).</translation>
        </message>
        <message>
            <source>El archivo %1 no es un archivo de configuración y no se ha importado.</source>
            <translation>The file %1 is not a configuration file and was not imported.</translation>
        </message>
        <message>
            <source>Su elemento raíz es «%1», no «plist».</source>
            <translation>Its root element is “%1”, not “plist”.</translation>
        </message>
        <message>
            <source>No se ha podido abrir la página «%1».</source>
            <translation>The page “%1” could not be opened.</translation>
        </message>
        <message>
            <source>El escritorio no tiene un navegador que la abra.</source>
            <translation>The desktop has no browser to open it.</translation>
        </message>
        <message>
            <source>No es una dirección web (http o https).</source>
            <translation>It is not a web address (http or https).</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>		-   On / Off 1bit:   </source>
            <translation>		-   On / Off 1bit:   </translation>
        </message>
        <message>
            <source>		-   Reenvío estado 1bit:   </source>
            <translation>		-   Status feedback 1bit:   </translation>
        </message>
        <message>
            <source>		-   Valor 8bits:   </source>
            <translation>		-   Value 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío valor 8bits:   </source>
            <translation>		-   Value feedback 8bits:   </translation>
        </message>
        <message>
            <source>		-   Accionamiento corto 1bit:   </source>
            <translation>		-   Short press 1bit:   </translation>
        </message>
        <message>
            <source>		-   Accionamiento largo 1bit:   </source>
            <translation>		-   Long press 1bit:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición 8bits:   </source>
            <translation>		-   Position feedback 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición 8bits:   </source>
            <translation>		-   Position 8bits:   </translation>
        </message>
        <message>
            <source>		-   Temperatura 16b:   </source>
            <translation>		-   Temperature 16b:   </translation>
        </message>
        <message>
            <source>		-   Viento 16b:   </source>
            <translation>		-   Wind 16b:   </translation>
        </message>
        <message>
            <source>		-   Luminosidad 16b:   </source>
            <translation>		-   Brightness 16b:   </translation>
        </message>
        <message>
            <source>		-   Lluvia 16b:   </source>
            <translation>		-   Rain 16b:   </translation>
        </message>
        <message>
            <source>		-   Crepuscular 16b:   </source>
            <translation>		-   Twilight 16b:   </translation>
        </message>
        <message>
            <source>		-   Función central 1bit:   </source>
            <translation>		-   Central function 1bit:   </translation>
        </message>
        <message>
            <source>		-   Envío de valor 1:   </source>
            <translation>		-   Send value 1:   </translation>
        </message>
        <message>
            <source>		-   Dirección escena 8bits:   </source>
            <translation>		-   Scene address 8bits:   </translation>
        </message>
        <message>
            <source>		-   Número de escena 8bits:   </source>
            <translation>		-   Scene number 8bits:   </translation>
        </message>
        <message>
            <source>		-   Selección del modo KNX 8bits:   </source>
            <translation>		-   KNX mode selection 8bits:   </translation>
        </message>
        <message>
            <source>		-   Bloqueo del controlador 1bit:   </source>
            <translation>		-   Controller lock 1bit:   </translation>
        </message>
        <message>
            <source>		-   Estado del controlador 8bits:   </source>
            <translation>		-   Controller status 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición Rojo 8bits:   </source>
            <translation>		-   Red position 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición Verde 8bits:   </source>
            <translation>		-   Green position 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición Azul 8bits:   </source>
            <translation>		-   Blue position 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición Rojo 8bits:   </source>
            <translation>		-   Red position feedback 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición Verde 8bits:   </source>
            <translation>		-   Green position feedback 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición Azul 8bits:   </source>
            <translation>		-   Blue position feedback 8bits:   </translation>
        </message>
        <message>
            <source>		-   Valor predefinido 1:   </source>
            <translation>		-   Preset value 1:   </translation>
        </message>
        <message>
            <source>		-   Valor predefinido 2:   </source>
            <translation>		-   Preset value 2:   </translation>
        </message>
        <message>
            <source>		-   Temperatura de consigna 16b:   </source>
            <translation>		-   Setpoint temperature 16b:   </translation>
        </message>
        <message>
            <source>		-   Dirección de grupo subir persiana / abrir lamas:   </source>
            <translation>		-   Group address raise blind / open slats:   </translation>
        </message>
        <message>
            <source>		-   Dirección de grupo bajar persiana / cerrar lamas:   </source>
            <translation>		-   Group address lower blind / close slats:   </translation>
        </message>
        <message>
            <source>		-   Dirección de grupo 1byte:   </source>
            <translation>		-   Group address 1byte:   </translation>
        </message>
        <message>
            <source>		-   Modo confort 1b:   </source>
            <translation>		-   Comfort mode 1b:   </translation>
        </message>
        <message>
            <source>		-   Modo standby 1b:   </source>
            <translation>		-   Standby mode 1b:   </translation>
        </message>
        <message>
            <source>		-   Modo noche 1b:   </source>
            <translation>		-   Night mode 1b:   </translation>
        </message>
        <message>
            <source>		-   Protección extremos 1b:   </source>
            <translation>		-   Frost/heat protection 1b:   </translation>
        </message>
        <message>
            <source>		-   Bloqueo controlador 1b:   </source>
            <translation>		-   Controller lock 1b:   </translation>
        </message>
        <message>
            <source>		-   Estado controlador 8b:   </source>
            <translation>		-   Controller status 8b:   </translation>
        </message>
        <message>
            <source>		-   Entrada modificación consigna 8b:   </source>
            <translation>		-   Setpoint change input 8b:   </translation>
        </message>
        <message>
            <source>		-   Reenvío modificación consigna 8b:   </source>
            <translation>		-   Setpoint change feedback 8b:   </translation>
        </message>
        <message>
            <source>		-   Estado alarma:   </source>
            <translation>		-   Alarm status:   </translation>
        </message>
        <message>
            <source>		-   IP destino:   </source>
            <translation>		-   Destination IP:   </translation>
        </message>
        <message>
            <source>		-   Primer valor a enviar (0-255):   </source>
            <translation>		-   First value to send (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto primer valor:   </source>
            <translation>		-   First value text:   </translation>
        </message>
        <message>
            <source>		-   Segundo valor a enviar (0-255):   </source>
            <translation>		-   Second value to send (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto segundo valor:   </source>
            <translation>		-   Second value text:   </translation>
        </message>
        <message>
            <source>		-   Tercer valor a enviar (0-255):   </source>
            <translation>		-   Third value to send (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto tercer valor:   </source>
            <translation>		-   Third value text:   </translation>
        </message>
        <message>
            <source>		-   Cuarto valor a enviar (0-255):   </source>
            <translation>		-   Fourth value to send (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto cuarto valor:   </source>
            <translation>		-   Fourth value text:   </translation>
        </message>
        <message>
            <source>		-   Quinto valor a enviar (0-255):   </source>
            <translation>		-   Fifth value to send (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto quinto valor:   </source>
            <translation>		-   Fifth value text:   </translation>
        </message>
        <message>
            <source>Vista previa de la configuración
</source>
            <translation>Configuration preview
</translation>
        </message>
        <message>
            <source>
%1</source>
            <translation>
%1</translation>
        </message>
        <message>
            <source>  ( </source>
            <translation>  ( </translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Colour:</translation>
        </message>
        <message>
            <source> %1  y  </source>
            <translation> %1  and  </translation>
        </message>
        <message>
            <source>Imagen:</source>
            <translation>Picture:</translation>
        </message>
        <message>
            <source> %1 )
</source>
            <translation> %1 )
</translation>
        </message>
        <message>
            <source>
Lista de dispositivos

</source>
            <translation>
Device list

</translation>
        </message>
        <message>
            <source>	%1.-   %2
</source>
            <translation>	%1.-   %2
</translation>
        </message>
        <message>
            <source>		-   Tipo:   </source>
            <translation>		-   Type:   </translation>
        </message>
        <message>
            <source>%1
</source>
            <translation>%1
</translation>
        </message>
        <message>
            <source>%1  /  %2  /  %3
</source>
            <translation>%1  /  %2  /  %3
</translation>
        </message>
        <message>
            <source>

Página Web del Integrador:	 %1
</source>
            <translation>

Integrator web page:	 %1
</translation>
        </message>
        <message>
            <source>

Versión del programa de configuración:	2.1.1

</source>
            <translation>

Configuration program version:	2.1.1

</translation>
        </message>
        <message>
            <source>El documento no se ha podido convertir en texto.</source>
            <translation>The document could not be converted to text.</translation>
        </message>
    </context>
</TS>
