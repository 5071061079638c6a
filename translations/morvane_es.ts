<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>Morvane</name>
        <message>
            <source>Luz simple</source>
            <translation>Luz simple</translation>
        </message>
        <message>
            <source>Luz regulable</source>
            <translation>Luz regulable</translation>
        </message>
        <message>
            <source>Luz RGB</source>
            <translation>Luz RGB</translation>
        </message>
        <message>
            <source>Control 1 bit</source>
            <translation>Control 1 bit</translation>
        </message>
        <message>
            <source>Control genérico 1byte</source>
            <translation>Control genérico 1byte</translation>
        </message>
        <message>
            <source>Persiana simple</source>
            <translation>Persiana simple</translation>
        </message>
        <message>
            <source>Persiana regulable</source>
            <translation>Persiana regulable</translation>
        </message>
        <message>
            <source>Persiana gradhermetic</source>
            <translation>Persiana gradhermetic</translation>
        </message>
        <message>
            <source>Control clima (con 1 bit)</source>
            <translation>Control clima (con 1 bit)</translation>
        </message>
        <message>
            <source>Control clima</source>
            <translation>Control clima</translation>
        </message>
        <message>
            <source>Control temperatura</source>
            <translation>Control temperatura</translation>
        </message>
        <message>
            <source>Control temperatura termostato Jung</source>
            <translation>Control temperatura termostato Jung</translation>
        </message>
        <message>
            <source>Visor temperatura</source>
            <translation>Visor temperatura</translation>
        </message>
        <message>
            <source>Visor viento</source>
            <translation>Visor viento</translation>
        </message>
        <message>
            <source>Visor luminosidad</source>
            <translation>Visor luminosidad</translation>
        </message>
        <message>
            <source>Visor lluvia</source>
            <translation>Visor lluvia</translation>
        </message>
        <message>
            <source>Visor crepuscular</source>
            <translation>Visor crepuscular</translation>
        </message>
        <message>
            <source>Apagado general</source>
            <translation>Apagado general</translation>
        </message>
        <message>
            <source>Bajar persianas</source>
            <translation>Bajar persianas</translation>
        </message>
        <message>
            <source>Simulador presencia</source>
            <translation>Simulador presencia</translation>
        </message>
        <message>
            <source>Escena KNX</source>
            <translation>Escena KNX</translation>
        </message>
        <message>
            <source>Televisión - IRTrans</source>
            <translation>Televisión - IRTrans</translation>
        </message>
        <message>
            <source>Televisión - Global Caché</source>
            <translation>Televisión - Global Caché</translation>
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
            <translation>Alarma técnica</translation>
        </message>
        <message>
            <source>Videoportero TKM</source>
            <translation>Videoportero TKM</translation>
        </message>
        <message>
            <source>Videoportero KNX - Mobotix</source>
            <translation>Videoportero KNX - Mobotix</translation>
        </message>
        <message>
            <source>Videoportero KNX - Axis</source>
            <translation>Videoportero KNX - Axis</translation>
        </message>
        <message>
            <source>Mobotix</source>
            <translation>Mobotix</translation>
        </message>
        <message>
            <source>Axis</source>
            <translation>Axis</translation>
        </message>
        <message>
            <source>Luces</source>
            <translation>Luces</translation>
        </message>
        <message>
            <source>Controles genéricos</source>
            <translation>Controles genéricos</translation>
        </message>
        <message>
            <source>Persianas</source>
            <translation>Persianas</translation>
        </message>
        <message>
            <source>Controles climáticos</source>
            <translation>Controles climáticos</translation>
        </message>
        <message>
            <source>Visores climáticos</source>
            <translation>Visores climáticos</translation>
        </message>
        <message>
            <source>Controles generales</source>
            <translation>Controles generales</translation>
        </message>
        <message>
            <source>Controles multimedia</source>
            <translation>Controles multimedia</translation>
        </message>
        <message>
            <source>Alarmas</source>
            <translation>Alarmas</translation>
        </message>
        <message>
            <source>Videoporteros</source>
            <translation>Videoporteros</translation>
        </message>
        <message>
            <source>Cámaras IP</source>
            <translation>Cámaras IP</translation>
        </message>
        <message>
            <source>Morvane Dedoreve 2.1.1</source>
            <translation>Morvane Dedoreve 2.1.1</translation>
        </message>
        <message>
            <source>Detalles de la habitación</source>
            <translation>Detalles de la habitación</translation>
        </message>
        <message>
            <source>Página Web del Integrador:</source>
            <translation>Página Web del Integrador:</translation>
        </message>
        <message>
            <source>Diagrama</source>
            <translation>Diagrama</translation>
        </message>
        <message>
            <source>Estancias</source>
            <translation>Estancias</translation>
        </message>
        <message>
            <source>Dispositivos</source>
            <translation>Dispositivos</translation>
        </message>
        <message>
            <source>Diagrama de la instalación</source>
            <translation>Diagrama de la instalación</translation>
        </message>
        <message>
            <source>Opciones</source>
            <translation>Opciones</translation>
        </message>
        <message>
            <source>&amp;Nuevo</source>
            <translation>&amp;Nuevo</translation>
        </message>
        <message>
            <source>I&amp;mportar</source>
            <translation>I&amp;mportar</translation>
        </message>
        <message>
            <source>&amp;Exportar</source>
            <translation>&amp;Exportar</translation>
        </message>
        <message>
            <source>&amp;Info</source>
            <translation>&amp;Info</translation>
        </message>
        <message>
            <source>Des&amp;plegar todo</source>
            <translation>Des&amp;plegar todo</translation>
        </message>
        <message>
            <source>Encoger &amp;todo</source>
            <translation>Encoger &amp;todo</translation>
        </message>
        <message>
            <source>&amp;Subir</source>
            <translation>&amp;Subir</translation>
        </message>
        <message>
            <source>&amp;Bajar</source>
            <translation>&amp;Bajar</translation>
        </message>
        <message>
            <source>Detalles</source>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>Seleccione una habitación o dispositivo para ver sus características</source>
            <translation>Seleccione una habitación o dispositivo para ver sus características</translation>
        </message>
        <message>
            <source>Pulse el botón Añadir para agregar habitacions y dispositivos</source>
            <translation>Pulse el botón Añadir para agregar habitacions y dispositivos</translation>
        </message>
        <message>
            <source>Detalles del dispositivo</source>
            <translation>Detalles del dispositivo</translation>
        </message>
        <message>
            <source>Si sigue los datos de la configuración actual se borrarán.</source>
            <translation>Si sigue los datos de la configuración actual se borrarán.</translation>
        </message>
        <message>
            <source>Que desea hacer?</source>
            <translation>Que desea hacer?</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Nombre del proyecto:</source>
            <translation>Nombre del proyecto:</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Editar nombre del proyecto</source>
            <translation>Editar nombre del proyecto</translation>
        </message>
        <message>
            <source>Si sigue los cambios no guardados se perderán.</source>
            <translation>Si sigue los cambios no guardados se perderán.</translation>
        </message>
        <message>
            <source>Salir</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>&amp;Añadir</source>
            <translation>&amp;Añadir</translation>
        </message>
        <message>
            <source>&amp;Eliminar</source>
            <translation>&amp;Eliminar</translation>
        </message>
        <message>
            <source>Añadi&amp;r</source>
            <translation>Añadi&amp;r</translation>
        </message>
        <message>
            <source>E&amp;liminar</source>
            <translation>E&amp;liminar</translation>
        </message>
        <message>
            <source>&amp;Copiar</source>
            <translation>&amp;Copiar</translation>
        </message>
        <message>
            <source>&amp;Duplicar</source>
            <translation>&amp;Duplicar</translation>
        </message>
        <message>
            <source>0 dispositivos</source>
            <translation>0 dispositivos</translation>
        </message>
        <message>
            <source>%1 dispositivo</source>
            <translation>%1 dispositivo</translation>
        </message>
        <message>
            <source>%1 dispositivos</source>
            <translation>%1 dispositivos</translation>
        </message>
        <message>
            <source>Guardar Configuración</source>
            <translation>Guardar Configuración</translation>
        </message>
        <message>
            <source>Config files (*.cfg)</source>
            <translation>Config files (*.cfg)</translation>
        </message>
        <message>
            <source>No se ha podido guardar la configuración en %1.</source>
            <translation>No se ha podido guardar la configuración en %1.</translation>
        </message>
        <message>
            <source>Los datos de la configuración actual se perderán.</source>
            <translation>Los datos de la configuración actual se perderán.</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Abrir .cfg</source>
            <translation>Abrir .cfg</translation>
        </message>
        <message>
            <source>No se ha podido abrir %1.</source>
            <translation>No se ha podido abrir %1.</translation>
        </message>
        <message>
            <source>El archivo %1 está dañado y no se ha importado.</source>
            <translation>El archivo %1 está dañado y no se ha importado.</translation>
        </message>
        <message>
            <source>%1 (línea %2, columna %3)</source>
            <translation>%1 (línea %2, columna %3)</translation>
        </message>
        <message>
            <source>_vista_previa</source>
            <translation>_vista_previa</translation>
        </message>
        <message>
            <source>IP Privada destino:</source>
            <translation>IP Privada destino:</translation>
        </message>
        <message>
            <source>Puerto Privado destino:</source>
            <translation>Puerto Privado destino:</translation>
        </message>
        <message>
            <source>Puerto Público destino:</source>
            <translation>Puerto Público destino:</translation>
        </message>
        <message>
            <source>LED destino:</source>
            <translation>LED destino:</translation>
        </message>
        <message>
            <source>Mando a distancia:</source>
            <translation>Mando a distancia:</translation>
        </message>
        <message>
            <source>Expulsar:</source>
            <translation>Expulsar:</translation>
        </message>
        <message>
            <source>Encender:</source>
            <translation>Encender:</translation>
        </message>
        <message>
            <source>AV:</source>
            <translation>AV:</translation>
        </message>
        <message>
            <source>Uno:</source>
            <translation>Uno:</translation>
        </message>
        <message>
            <source>Subir canal:</source>
            <translation>Subir canal:</translation>
        </message>
        <message>
            <source>Dos:</source>
            <translation>Dos:</translation>
        </message>
        <message>
            <source>Bajar canal:</source>
            <translation>Bajar canal:</translation>
        </message>
        <message>
            <source>Tres:</source>
            <translation>Tres:</translation>
        </message>
        <message>
            <source>Silencio:</source>
            <translation>Silencio:</translation>
        </message>
        <message>
            <source>Cuatro:</source>
            <translation>Cuatro:</translation>
        </message>
        <message>
            <source>Subir volumen:</source>
            <translation>Subir volumen:</translation>
        </message>
        <message>
            <source>Cinco:</source>
            <translation>Cinco:</translation>
        </message>
        <message>
            <source>Bajar volumen:</source>
            <translation>Bajar volumen:</translation>
        </message>
        <message>
            <source>Seis:</source>
            <translation>Seis:</translation>
        </message>
        <message>
            <source>Aceptar:</source>
            <translation>Aceptar:</translation>
        </message>
        <message>
            <source>Siete:</source>
            <translation>Siete:</translation>
        </message>
        <message>
            <source>Arriba:</source>
            <translation>Arriba:</translation>
        </message>
        <message>
            <source>Ocho:</source>
            <translation>Ocho:</translation>
        </message>
        <message>
            <source>Abajo:</source>
            <translation>Abajo:</translation>
        </message>
        <message>
            <source>Nueve:</source>
            <translation>Nueve:</translation>
        </message>
        <message>
            <source>Izquierda:</source>
            <translation>Izquierda:</translation>
        </message>
        <message>
            <source>Cero:</source>
            <translation>Cero:</translation>
        </message>
        <message>
            <source>Derecha:</source>
            <translation>Derecha:</translation>
        </message>
        <message>
            <source>Saltar Derecha:</source>
            <translation>Saltar Derecha:</translation>
        </message>
        <message>
            <source>Saltar Izquierda:</source>
            <translation>Saltar Izquierda:</translation>
        </message>
        <message>
            <source>Play:</source>
            <translation>Play:</translation>
        </message>
        <message>
            <source>Grabar:</source>
            <translation>Grabar:</translation>
        </message>
        <message>
            <source>Pausa:</source>
            <translation>Pausa:</translation>
        </message>
        <message>
            <source>Guía:</source>
            <translation>Guía:</translation>
        </message>
        <message>
            <source>Stop:</source>
            <translation>Stop:</translation>
        </message>
        <message>
            <source>Teletexto:</source>
            <translation>Teletexto:</translation>
        </message>
        <message>
            <source>Atrás:</source>
            <translation>Atrás:</translation>
        </message>
        <message>
            <source>Información:</source>
            <translation>Información:</translation>
        </message>
        <message>
            <source>Adelante:</source>
            <translation>Adelante:</translation>
        </message>
        <message>
            <source>Menú:</source>
            <translation>Menú:</translation>
        </message>
        <message>
            <source>Rojo:</source>
            <translation>Rojo:</translation>
        </message>
        <message>
            <source>Azul:</source>
            <translation>Azul:</translation>
        </message>
        <message>
            <source>Verde:</source>
            <translation>Verde:</translation>
        </message>
        <message>
            <source>Amarillo:</source>
            <translation>Amarillo:</translation>
        </message>
        <message>
            <source>Rojo</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Naranja</source>
            <translation>Naranja</translation>
        </message>
        <message>
            <source>Amarillo</source>
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>Verde</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Azul</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Rosa</source>
            <translation>Rosa</translation>
        </message>
        <message>
            <source>Gris</source>
            <translation>Gris</translation>
        </message>
        <message>
            <source>Seleccione una imagen...</source>
            <translation>Seleccione una imagen...</translation>
        </message>
        <message>
            <source>&amp;Nombre:</source>
            <translation>&amp;Nombre:</translation>
        </message>
        <message>
            <source>&amp;Color:</source>
            <translation>&amp;Color:</translation>
        </message>
        <message>
            <source>&amp;Imagen:</source>
            <translation>&amp;Imagen:</translation>
        </message>
        <message>
            <source>&amp;PIN:</source>
            <translation>&amp;PIN:</translation>
        </message>
        <message>
            <source>&amp;Seguridad:</source>
            <translation>&amp;Seguridad:</translation>
        </message>
        <message>
            <source> Vista previa:</source>
            <translation> Vista previa:</translation>
        </message>
        <message>
            <source>Seleccionar imagen</source>
            <translation>Seleccionar imagen</translation>
        </message>
        <message>
            <source>Icono dispositivo:</source>
            <translation>Icono dispositivo:</translation>
        </message>
        <message>
            <source>N&amp;ombre del dispositivo:	              </source>
            <translation>N&amp;ombre del dispositivo:	              </translation>
        </message>
        <message>
            <source>&amp;Familia de dispositivos</source>
            <translation>&amp;Familia de dispositivos</translation>
        </message>
        <message>
            <source>&amp;Tipo de dispositivo:</source>
            <translation>&amp;Tipo de dispositivo:</translation>
        </message>
        <message>
            <source>On / Off 1bit:</source>
            <translation>On / Off 1bit:</translation>
        </message>
        <message>
            <source>Reenvío estado 1bit:</source>
            <translation>Reenvío estado 1bit:</translation>
        </message>
        <message>
            <source>Valor 8bits:</source>
            <translation>Valor 8bits:</translation>
        </message>
        <message>
            <source>Reenvío valor 8bits:</source>
            <translation>Reenvío valor 8bits:</translation>
        </message>
        <message>
            <source>Accionamiento corto 1bit:</source>
            <translation>Accionamiento corto 1bit:</translation>
        </message>
        <message>
            <source>Accionamiento largo 1bit:</source>
            <translation>Accionamiento largo 1bit:</translation>
        </message>
        <message>
            <source>Accionamiento corto 1bit:  </source>
            <translation>Accionamiento corto 1bit:  </translation>
        </message>
        <message>
            <source>Accionamiento largo 1bit:  </source>
            <translation>Accionamiento largo 1bit:  </translation>
        </message>
        <message>
            <source>Posición 8bits:</source>
            <translation>Posición 8bits:</translation>
        </message>
        <message>
            <source>Reenvío posición 8bits:</source>
            <translation>Reenvío posición 8bits:</translation>
        </message>
        <message>
            <source>Temperatura 16b:</source>
            <translation>Temperatura 16b:</translation>
        </message>
        <message>
            <source>Viento 16b:</source>
            <translation>Viento 16b:</translation>
        </message>
        <message>
            <source>Luminosidad 16b:</source>
            <translation>Luminosidad 16b:</translation>
        </message>
        <message>
            <source>Lluvia 1b:</source>
            <translation>Lluvia 1b:</translation>
        </message>
        <message>
            <source>Crepuscular 16b:</source>
            <translation>Crepuscular 16b:</translation>
        </message>
        <message>
            <source>On / Off 1 bit:</source>
            <translation>On / Off 1 bit:</translation>
        </message>
        <message>
            <source>Reenvío estado 1 bit:</source>
            <translation>Reenvío estado 1 bit:</translation>
        </message>
        <message>
            <source>Función central 1bit:</source>
            <translation>Función central 1bit:</translation>
        </message>
        <message>
            <source>Envío de valor 1:</source>
            <translation>Envío de valor 1:</translation>
        </message>
        <message>
            <source>Dirección escena 8bits</source>
            <translation>Dirección escena 8bits</translation>
        </message>
        <message>
            <source>Número de escena 8bits</source>
            <translation>Número de escena 8bits</translation>
        </message>
        <message>
            <source>Selección del modo KNX 8bits:</source>
            <translation>Selección del modo KNX 8bits:</translation>
        </message>
        <message>
            <source>Bloqueo del controlador 1bit:</source>
            <translation>Bloqueo del controlador 1bit:</translation>
        </message>
        <message>
            <source>Estado del controlador 8bits:</source>
            <translation>Estado del controlador 8bits:</translation>
        </message>
        <message>
            <source>Valor Rojo 8 bits:	</source>
            <translation>Valor Rojo 8 bits:	</translation>
        </message>
        <message>
            <source>Valor Verde 8 bits:	</source>
            <translation>Valor Verde 8 bits:	</translation>
        </message>
        <message>
            <source>Valor Azul 8 bits:	</source>
            <translation>Valor Azul 8 bits:	</translation>
        </message>
        <message>
            <source>Reenvío valor Rojo 8 bits:	</source>
            <translation>Reenvío valor Rojo 8 bits:	</translation>
        </message>
        <message>
            <source>Reenvío valor Verde 8 bits:	</source>
            <translation>Reenvío valor Verde 8 bits:	</translation>
        </message>
        <message>
            <source>Reenvío valor Azul 8 bits:	</source>
            <translation>Reenvío valor Azul 8 bits:	</translation>
        </message>
        <message>
            <source>Valor predefinido 1:	</source>
            <translation>Valor predefinido 1:	</translation>
        </message>
        <message>
            <source>Valor predefinido 2:	</source>
            <translation>Valor predefinido 2:	</translation>
        </message>
        <message>
            <source>Salida modificación de 
consigna 16b:</source>
            <translation>Salida modificación de 
consigna 16b:</translation>
        </message>
        <message>
            <source>Entrada modificación de 
consigna 16b:</source>
            <translation>Entrada modificación de 
consigna 16b:</translation>
        </message>
        <message>
            <source>Augmentar el rango de 
temperatura hasta los 70ºC:</source>
            <translation>Augmentar el rango de 
temperatura hasta los 70ºC:</translation>
        </message>
        <message>
            <source>Dirección de grupo
subir persianas/abrir lamas:</source>
            <translation>Dirección de grupo
subir persianas/abrir lamas:</translation>
        </message>
        <message>
            <source>Dirección de grupo
bajar persianas/cerrar lamas:</source>
            <translation>Dirección de grupo
bajar persianas/cerrar lamas:</translation>
        </message>
        <message>
            <source>Dirección de grupo 1byte:</source>
            <translation>Dirección de grupo 1byte:</translation>
        </message>
        <message>
            <source>Primer valor a enviar (0-255):</source>
            <translation>Primer valor a enviar (0-255):</translation>
        </message>
        <message>
            <source>Texto primer valor:</source>
            <translation>Texto primer valor:</translation>
        </message>
        <message>
            <source>Segundo valor a enviar (0-255):</source>
            <translation>Segundo valor a enviar (0-255):</translation>
        </message>
        <message>
            <source>Texto segundo valor:   </source>
            <translation>Texto segundo valor:   </translation>
        </message>
        <message>
            <source>Tercer valor a enviar (0-255):</source>
            <translation>Tercer valor a enviar (0-255):</translation>
        </message>
        <message>
            <source>Texto tercer valor:</source>
            <translation>Texto tercer valor:</translation>
        </message>
        <message>
            <source>Cuarto valor a enviar (0-255):</source>
            <translation>Cuarto valor a enviar (0-255):</translation>
        </message>
        <message>
            <source>Texto cuarto valor:</source>
            <translation>Texto cuarto valor:</translation>
        </message>
        <message>
            <source>Quinto valor a enviar (0-255):</source>
            <translation>Quinto valor a enviar (0-255):</translation>
        </message>
        <message>
            <source>Texto quinto valor:</source>
            <translation>Texto quinto valor:</translation>
        </message>
        <message>
            <source>Modo confort 1b:</source>
            <translation>Modo confort 1b:</translation>
        </message>
        <message>
            <source>Modo standby 1b:</source>
            <translation>Modo standby 1b:</translation>
        </message>
        <message>
            <source>Modo noche 1b:</source>
            <translation>Modo noche 1b:</translation>
        </message>
        <message>
            <source>Protección extremos 1b:</source>
            <translation>Protección extremos 1b:</translation>
        </message>
        <message>
            <source>Bloqueo controlador 1b:</source>
            <translation>Bloqueo controlador 1b:</translation>
        </message>
        <message>
            <source>Estado controlador 8b:</source>
            <translation>Estado controlador 8b:</translation>
        </message>
        <message>
            <source>Entrada modificación consigna 8b:</source>
            <translation>Entrada modificación consigna 8b:</translation>
        </message>
        <message>
            <source>Temperatura de consigna 16b:</source>
            <translation>Temperatura de consigna 16b:</translation>
        </message>
        <message>
            <source>Reenvío modificación consigna 8b:</source>
            <translation>Reenvío modificación consigna 8b:</translation>
        </message>
        <message>
            <source>Estado alarma 14 bytes:</source>
            <translation>Estado alarma 14 bytes:</translation>
        </message>
        <message>
            <source>IP  privada destino:</source>
            <translation>IP  privada destino:</translation>
        </message>
        <message>
            <source>Puerto público destino:</source>
            <translation>Puerto público destino:</translation>
        </message>
        <message>
            <source>Nombre de usuario:</source>
            <translation>Nombre de usuario:</translation>
        </message>
        <message>
            <source>Contraseña:</source>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>Accionamiento KNX:</source>
            <translation>Accionamiento KNX:</translation>
        </message>
        <message>
            <source>Seleccione la habitación destino:</source>
            <translation>Seleccione la habitación destino:</translation>
        </message>
        <message>
            <source>Copiar dispositivos</source>
            <translation>Copiar dispositivos</translation>
        </message>
        <message>
            <source>Dispositivo </source>
            <translation>Dispositivo </translation>
        </message>
        <message>
            <source>Habitación </source>
            <translation>Habitación </translation>
        </message>
        <message>
            <source>No es un archivo regular (es una tubería, un dispositivo o una carpeta).</source>
            <translation>No es un archivo regular (es una tubería, un dispositivo o una carpeta).</translation>
        </message>
        <message>
            <source>El archivo %1 no es un archivo de configuración y no se ha importado.</source>
            <translation>El archivo %1 no es un archivo de configuración y no se ha importado.</translation>
        </message>
        <message>
            <source>Su elemento raíz es «%1», no «plist».</source>
            <translation>Su elemento raíz es «%1», no «plist».</translation>
        </message>
        <message>
            <source>No se ha podido abrir la página «%1».</source>
            <translation>No se ha podido abrir la página «%1».</translation>
        </message>
        <message>
            <source>El escritorio no tiene un navegador que la abra.</source>
            <translation>El escritorio no tiene un navegador que la abra.</translation>
        </message>
        <message>
            <source>No es una dirección web (http o https).</source>
            <translation>No es una dirección web (http o https).</translation>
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
            <translation>		-   Reenvío estado 1bit:   </translation>
        </message>
        <message>
            <source>		-   Valor 8bits:   </source>
            <translation>		-   Valor 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío valor 8bits:   </source>
            <translation>		-   Reenvío valor 8bits:   </translation>
        </message>
        <message>
            <source>		-   Accionamiento corto 1bit:   </source>
            <translation>		-   Accionamiento corto 1bit:   </translation>
        </message>
        <message>
            <source>		-   Accionamiento largo 1bit:   </source>
            <translation>		-   Accionamiento largo 1bit:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición 8bits:   </source>
            <translation>		-   Reenvío posición 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición 8bits:   </source>
            <translation>		-   Posición 8bits:   </translation>
        </message>
        <message>
            <source>		-   Temperatura 16b:   </source>
            <translation>		-   Temperatura 16b:   </translation>
        </message>
        <message>
            <source>		-   Viento 16b:   </source>
            <translation>		-   Viento 16b:   </translation>
        </message>
        <message>
            <source>		-   Luminosidad 16b:   </source>
            <translation>		-   Luminosidad 16b:   </translation>
        </message>
        <message>
            <source>		-   Lluvia 16b:   </source>
            <translation>		-   Lluvia 16b:   </translation>
        </message>
        <message>
            <source>		-   Crepuscular 16b:   </source>
            <translation>		-   Crepuscular 16b:   </translation>
        </message>
        <message>
            <source>		-   Función central 1bit:   </source>
            <translation>		-   Función central 1bit:   </translation>
        </message>
        <message>
            <source>		-   Envío de valor 1:   </source>
            <translation>		-   Envío de valor 1:   </translation>
        </message>
        <message>
            <source>		-   Dirección escena 8bits:   </source>
            <translation>		-   Dirección escena 8bits:   </translation>
        </message>
        <message>
            <source>		-   Número de escena 8bits:   </source>
            <translation>		-   Número de escena 8bits:   </translation>
        </message>
        <message>
            <source>		-   Selección del modo KNX 8bits:   </source>
            <translation>		-   Selección del modo KNX 8bits:   </translation>
        </message>
        <message>
            <source>		-   Bloqueo del controlador 1bit:   </source>
            <translation>		-   Bloqueo del controlador 1bit:   </translation>
        </message>
        <message>
            <source>		-   Estado del controlador 8bits:   </source>
            <translation>		-   Estado del controlador 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición Rojo 8bits:   </source>
            <translation>		-   Posición Rojo 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición Verde 8bits:   </source>
            <translation>		-   Posición Verde 8bits:   </translation>
        </message>
        <message>
            <source>		-   Posición Azul 8bits:   </source>
            <translation>		-   Posición Azul 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición Rojo 8bits:   </source>
            <translation>		-   Reenvío posición Rojo 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición Verde 8bits:   </source>
            <translation>		-   Reenvío posición Verde 8bits:   </translation>
        </message>
        <message>
            <source>		-   Reenvío posición Azul 8bits:   </source>
            <translation>		-   Reenvío posición Azul 8bits:   </translation>
        </message>
        <message>
            <source>		-   Valor predefinido 1:   </source>
            <translation>		-   Valor predefinido 1:   </translation>
        </message>
        <message>
            <source>		-   Valor predefinido 2:   </source>
            <translation>		-   Valor predefinido 2:   </translation>
        </message>
        <message>
            <source>		-   Temperatura de consigna 16b:   </source>
            <translation>		-   Temperatura de consigna 16b:   </translation>
        </message>
        <message>
            <source>		-   Dirección de grupo subir persiana / abrir lamas:   </source>
            <translation>		-   Dirección de grupo subir persiana / abrir lamas:   </translation>
        </message>
        <message>
            <source>		-   Dirección de grupo bajar persiana / cerrar lamas:   </source>
            <translation>		-   Dirección de grupo bajar persiana / cerrar lamas:   </translation>
        </message>
        <message>
            <source>		-   Dirección de grupo 1byte:   </source>
            <translation>		-   Dirección de grupo 1byte:   </translation>
        </message>
        <message>
            <source>		-   Modo confort 1b:   </source>
            <translation>		-   Modo confort 1b:   </translation>
        </message>
        <message>
            <source>		-   Modo standby 1b:   </source>
            <translation>		-   Modo standby 1b:   </translation>
        </message>
        <message>
            <source>		-   Modo noche 1b:   </source>
            <translation>		-   Modo noche 1b:   </translation>
        </message>
        <message>
            <source>		-   Protección extremos 1b:   </source>
            <translation>		-   Protección extremos 1b:   </translation>
        </message>
        <message>
            <source>		-   Bloqueo controlador 1b:   </source>
            <translation>		-   Bloqueo controlador 1b:   </translation>
        </message>
        <message>
            <source>		-   Estado controlador 8b:   </source>
            <translation>		-   Estado controlador 8b:   </translation>
        </message>
        <message>
            <source>		-   Entrada modificación consigna 8b:   </source>
            <translation>		-   Entrada modificación consigna 8b:   </translation>
        </message>
        <message>
            <source>		-   Reenvío modificación consigna 8b:   </source>
            <translation>		-   Reenvío modificación consigna 8b:   </translation>
        </message>
        <message>
            <source>		-   Estado alarma:   </source>
            <translation>		-   Estado alarma:   </translation>
        </message>
        <message>
            <source>		-   IP destino:   </source>
            <translation>		-   IP destino:   </translation>
        </message>
        <message>
            <source>		-   Primer valor a enviar (0-255):   </source>
            <translation>		-   Primer valor a enviar (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto primer valor:   </source>
            <translation>		-   Texto primer valor:   </translation>
        </message>
        <message>
            <source>		-   Segundo valor a enviar (0-255):   </source>
            <translation>		-   Segundo valor a enviar (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto segundo valor:   </source>
            <translation>		-   Texto segundo valor:   </translation>
        </message>
        <message>
            <source>		-   Tercer valor a enviar (0-255):   </source>
            <translation>		-   Tercer valor a enviar (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto tercer valor:   </source>
            <translation>		-   Texto tercer valor:   </translation>
        </message>
        <message>
            <source>		-   Cuarto valor a enviar (0-255):   </source>
            <translation>		-   Cuarto valor a enviar (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto cuarto valor:   </source>
            <translation>		-   Texto cuarto valor:   </translation>
        </message>
        <message>
            <source>		-   Quinto valor a enviar (0-255):   </source>
            <translation>		-   Quinto valor a enviar (0-255):   </translation>
        </message>
        <message>
            <source>		-   Texto quinto valor:   </source>
            <translation>		-   Texto quinto valor:   </translation>
        </message>
        <message>
            <source>Vista previa de la configuración
</source>
            <translation>Vista previa de la configuración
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
            <translation>Color:</translation>
        </message>
        <message>
            <source> %1  y  </source>
            <translation> %1  y  </translation>
        </message>
        <message>
            <source>Imagen:</source>
            <translation>Imagen:</translation>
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
Lista de dispositivos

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
            <translation>		-   Tipo:   </translation>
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

Página Web del Integrador:	 %1
</translation>
        </message>
        <message>
            <source>

Versión del programa de configuración:	2.1.1

</source>
            <translation>

Versión del programa de configuración:	2.1.1

</translation>
        </message>
        <message>
            <source>El documento no se ha podido convertir en texto.</source>
            <translation>El documento no se ha podido convertir en texto.</translation>
        </message>
    </context>
</TS>
