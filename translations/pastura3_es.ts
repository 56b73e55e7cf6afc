<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutPage</name>
    <message>
        <source>Pastura 3

Betting, breeding and bragging on the green pastures.

Game design, code, pictures and sounds:
the Pastura team

Thanks to every player who ever shouted
at a cow that would not run.

Found a bug or a cow with a grudge?
Tell us through the project&apos;s issue tracker.</source>
        <translation>Pastura 3

Apostar, criar y presumir en los verdes pastos.

Diseño, código, imágenes y sonidos:
el equipo de Pastura

Gracias a cada jugador que alguna vez le gritó
a una vaca que no quería correr.

¿Has encontrado un fallo o una vaca rencorosa?
Cuéntanoslo en el gestor de incidencias del proyecto.</translation>
    </message>
    <message>
        <source>- About -</source>
        <translation>- Acerca de -</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>build: 25102001</source>
        <translation>versión: 25102001</translation>
    </message>
    <message>
        <source>seed: %1</source>
        <translation>semilla: %1</translation>
    </message>
    <message>
        <source>seed: from the clock</source>
        <translation>semilla: del reloj</translation>
    </message>
</context>
<context>
    <name>BetPage</name>
    <message>
        <source>Available Bets:</source>
        <translation>Apuestas:</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Colocado</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>1, 2</source>
        <translation>1, 2</translation>
    </message>
    <message>
        <source>Cow num.</source>
        <translation>Vaca n.º</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Press Enter to move on.</source>
        <translation>Pulsa Intro para seguir.</translation>
    </message>
    <message>
        <source>pays %1 if it places</source>
        <translation>paga %1 si queda colocada</translation>
    </message>
    <message>
        <source>pays %1 if it wins</source>
        <translation>paga %1 si gana</translation>
    </message>
    <message>
        <source>pays %1 if they finish 1, 2</source>
        <translation>paga %1 si llegan 1.ª y 2.ª</translation>
    </message>
    <message>
        <source>You can click your own cows to view their condition.</source>
        <translation>Haz clic en tus vacas para ver su estado.</translation>
    </message>
    <message>
        <source>View stats and odds page</source>
        <translation>Estadísticas y cuotas</translation>
    </message>
    <message>
        <source>View cows last results page</source>
        <translation>Últimos resultados</translation>
    </message>
    <message>
        <source>By a race tip (3000)</source>
        <translation>Comprar pista (3000)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Hand turn to computer</source>
        <translation>Ceder el turno al ordenador</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Esperando a %1</translation>
    </message>
    <message>
        <source>%1 is placing bets…</source>
        <translation>%1 está apostando…</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Say something and press Enter</source>
        <translation>Escribe algo y pulsa Intro</translation>
    </message>
    <message>
        <source>%1 joined.</source>
        <translation>%1 se ha unido.</translation>
    </message>
    <message>
        <source>%1 left.</source>
        <translation>%1 se ha ido.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ha vuelto.</translation>
    </message>
    <message>
        <source>Watcher</source>
        <translation>Espectador</translation>
    </message>
</context>
<context>
    <name>ConditionsPage</name>
    <message>
        <source>Bets made</source>
        <translation>Apuestas hechas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cow conditions and form</source>
        <translation>Estado y forma de las vacas</translation>
    </message>
</context>
<context>
    <name>ControlDescription</name>
    <message>
        <source>Runs the race</source>
        <translation>Corre la carrera</translation>
    </message>
    <message>
        <source>Goes on to the high scores</source>
        <translation>Pasa a los récords</translation>
    </message>
    <message>
        <source>Runs the autoruns</source>
        <translation>Corre las carreras automáticas</translation>
    </message>
    <message>
        <source>Back to the in-game menu</source>
        <translation>Vuelve al menú de juego</translation>
    </message>
    <message>
        <source>Closes the market news and goes on to the in-game menu</source>
        <translation>Cierra las noticias del mercado y pasa al menú de juego</translation>
    </message>
    <message>
        <source>Leaves the results</source>
        <translation>Sale de los resultados</translation>
    </message>
    <message>
        <source>Pick a player: Enter or a click chooses them</source>
        <translation>Elige un jugador: Intro o un clic lo elige</translation>
    </message>
    <message>
        <source>Type the cow&apos;s number for the bet</source>
        <translation>Escribe el número de la vaca de la apuesta</translation>
    </message>
    <message>
        <source>Type how many autoruns to run, up to 999</source>
        <translation>Escribe cuántas carreras automáticas correr, hasta 999</translation>
    </message>
    <message>
        <source>Type the stake of the bet</source>
        <translation>Escribe lo que apuestas</translation>
    </message>
    <message>
        <source>Type the number of the second cow of a one-two bet</source>
        <translation>Escribe el número de la segunda vaca de una apuesta de gemela</translation>
    </message>
    <message>
        <source>Shows a player&apos;s money, cows and season so far</source>
        <translation>Muestra el dinero, las vacas y la temporada de un jugador</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Vuelve al menú principal</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Muestra quién hizo el juego</translation>
    </message>
    <message>
        <source>Runs the autoruns, race after race, without showing them</source>
        <translation>Corre las carreras automáticas una tras otra, sin mostrarlas</translation>
    </message>
    <message>
        <source>Runs races without players to build up the cows&apos; statistics</source>
        <translation>Corre carreras sin jugadores para formar las estadísticas de las vacas</translation>
    </message>
    <message>
        <source>Buys a tip on the heat for the price shown</source>
        <translation>Compra una pista sobre la manga al precio indicado</translation>
    </message>
    <message>
        <source>Puts the bet away without placing it</source>
        <translation>Descarta la apuesta sin hacerla</translation>
    </message>
    <message>
        <source>Ends your turn: the next player bets, or the race begins</source>
        <translation>Termina tu turno: apuesta el siguiente jugador o empieza la carrera</translation>
    </message>
    <message>
        <source>Places the bet as typed</source>
        <translation>Hace la apuesta tal como está escrita</translation>
    </message>
    <message>
        <source>Shows the cows&apos; last results</source>
        <translation>Muestra los últimos resultados de las vacas</translation>
    </message>
    <message>
        <source>Shows the cows&apos; statistics and odds</source>
        <translation>Muestra las estadísticas y cuotas de las vacas</translation>
    </message>
    <message>
        <source>Buys the chosen cow at its price</source>
        <translation>Compra la vaca elegida a su precio</translation>
    </message>
    <message>
        <source>Chooses another player to buy or sell for</source>
        <translation>Elige otro jugador para quien comprar o vender</translation>
    </message>
    <message>
        <source>Leaves the cow market</source>
        <translation>Sale del mercado de vacas</translation>
    </message>
    <message>
        <source>Opens the cow market to buy and sell cows</source>
        <translation>Abre el mercado para comprar y vender vacas</translation>
    </message>
    <message>
        <source>The heat&apos;s runners: lane, cow, odds and form, a row each</source>
        <translation>Las participantes de la manga: calle, vaca, cuota y forma, una fila cada una</translation>
    </message>
    <message>
        <source>Empties the high-score table, after asking</source>
        <translation>Vacía la tabla de récords, tras preguntar</translation>
    </message>
    <message>
        <source>Empties every save slot, after asking</source>
        <translation>Vacía todas las ranuras de guardado, tras preguntar</translation>
    </message>
    <message>
        <source>Renames the cows and gives them fresh statistics and skills</source>
        <translation>Renombra las vacas y les da estadísticas y habilidades nuevas</translation>
    </message>
    <message>
        <source>Goes on with the game that was left last</source>
        <translation>Continúa la última partida que se dejó</translation>
    </message>
    <message>
        <source>The cows&apos; names: choose one to rename it</source>
        <translation>Los nombres de las vacas: elige uno para cambiarlo</translation>
    </message>
    <message>
        <source>Back to the results</source>
        <translation>Vuelve a los resultados</translation>
    </message>
    <message>
        <source>Opens the cow-name editor</source>
        <translation>Abre el editor de nombres de vacas</translation>
    </message>
    <message>
        <source>Silences the sound effects</source>
        <translation>Silencia los efectos de sonido</translation>
    </message>
    <message>
        <source>Gives the answer typed</source>
        <translation>Da la respuesta escrita</translation>
    </message>
    <message>
        <source>Type your answer</source>
        <translation>Escribe tu respuesta</translation>
    </message>
    <message>
        <source>What the offer says</source>
        <translation>Lo que dice la oferta</translation>
    </message>
    <message>
        <source>Turns the offer down</source>
        <translation>Rechaza la oferta</translation>
    </message>
    <message>
        <source>Takes the offer</source>
        <translation>Acepta la oferta</translation>
    </message>
    <message>
        <source>Gives this answer to the offer</source>
        <translation>Da esta respuesta a la oferta</translation>
    </message>
    <message>
        <source>The news</source>
        <translation>Las noticias</translation>
    </message>
    <message>
        <source>Closes the news</source>
        <translation>Cierra las noticias</translation>
    </message>
    <message>
        <source>The final standings of the season</source>
        <translation>La clasificación final de la temporada</translation>
    </message>
    <message>
        <source>Prepares the intro music and goes on</source>
        <translation>Prepara la música de la introducción y sigue</translation>
    </message>
    <message>
        <source>Shows the game on the whole screen or in a window</source>
        <translation>Muestra el juego en toda la pantalla o en una ventana</translation>
    </message>
    <message>
        <source>How many heats the season has</source>
        <translation>Cuántas mangas tiene la temporada</translation>
    </message>
    <message>
        <source>Renames the cows and keeps their statistics</source>
        <translation>Renombra las vacas y conserva sus estadísticas</translation>
    </message>
    <message>
        <source>Loads the game in save slot #</source>
        <translation>Carga la partida de la ranura #</translation>
    </message>
    <message>
        <source>Back to the main menu without loading</source>
        <translation>Vuelve al menú principal sin cargar</translation>
    </message>
    <message>
        <source>Loads a saved game</source>
        <translation>Carga una partida guardada</translation>
    </message>
    <message>
        <source>Loads cow names from a file</source>
        <translation>Carga nombres de vacas de un archivo</translation>
    </message>
    <message>
        <source>Starts the next heat: the bets come first</source>
        <translation>Empieza la siguiente manga: primero las apuestas</translation>
    </message>
    <message>
        <source>Silences the music</source>
        <translation>Silencia la música</translation>
    </message>
    <message>
        <source>Type the new name of the chosen cow</source>
        <translation>Escribe el nuevo nombre de la vaca elegida</translation>
    </message>
    <message>
        <source>Answers no</source>
        <translation>Responde que no</translation>
    </message>
    <message>
        <source>Closes the message</source>
        <translation>Cierra el mensaje</translation>
    </message>
    <message>
        <source>Shows the options: autoruns, names, clearing the records</source>
        <translation>Muestra las opciones: carreras automáticas, nombres, borrar los registros</translation>
    </message>
    <message>
        <source>The players&apos; standings: money and cows</source>
        <translation>La clasificación de los jugadores: dinero y vacas</translation>
    </message>
    <message>
        <source>Shows the photo finish of place #</source>
        <translation>Muestra la foto finish del puesto #</translation>
    </message>
    <message>
        <source>Player # is played by the computer</source>
        <translation>El jugador # lo juega el ordenador</translation>
    </message>
    <message>
        <source>Player # is played by a person at this screen</source>
        <translation>El jugador # lo juega una persona en esta pantalla</translation>
    </message>
    <message>
        <source>Player # does not play</source>
        <translation>El jugador # no juega</translation>
    </message>
    <message>
        <source>Type the name of player #</source>
        <translation>Escribe el nombre del jugador #</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Ends the game without saving, after asking</source>
        <translation>Termina la partida sin guardar, tras preguntar</translation>
    </message>
    <message>
        <source>Ends the season and goes to the main menu, after asking</source>
        <translation>Termina la temporada y va al menú principal, tras preguntar</translation>
    </message>
    <message>
        <source>Each player starts the season owning a cow drawn at random</source>
        <translation>Cada jugador empieza la temporada con una vaca elegida al azar</translation>
    </message>
    <message>
        <source>Gives the chosen cow the name typed</source>
        <translation>Da a la vaca elegida el nombre escrito</translation>
    </message>
    <message>
        <source>Keeps the names and leaves the editor</source>
        <translation>Conserva los nombres y sale del editor</translation>
    </message>
    <message>
        <source>Shows the heat&apos;s race again</source>
        <translation>Muestra otra vez la carrera de la manga</translation>
    </message>
    <message>
        <source>Clears every cow&apos;s statistics and draws new skills, after asking</source>
        <translation>Borra las estadísticas de todas las vacas y sortea habilidades nuevas, tras preguntar</translation>
    </message>
    <message>
        <source>Gives the cows their original names back, after asking</source>
        <translation>Devuelve a las vacas sus nombres originales, tras preguntar</translation>
    </message>
    <message>
        <source>What came of your answer</source>
        <translation>Lo que resultó de tu respuesta</translation>
    </message>
    <message>
        <source>Closes the offer</source>
        <translation>Cierra la oferta</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Vuelve al menú</translation>
    </message>
    <message>
        <source>The rules and hints of the game</source>
        <translation>Las reglas y consejos del juego</translation>
    </message>
    <message>
        <source>Saves the game and ends it</source>
        <translation>Guarda la partida y la termina</translation>
    </message>
    <message>
        <source>Saves the game in slot #</source>
        <translation>Guarda la partida en la ranura #</translation>
    </message>
    <message>
        <source>Back to the in-game menu without saving</source>
        <translation>Vuelve al menú de juego sin guardar</translation>
    </message>
    <message>
        <source>Saves the game and goes on playing</source>
        <translation>Guarda la partida y sigue jugando</translation>
    </message>
    <message>
        <source>Type a name for the saved game</source>
        <translation>Escribe un nombre para la partida guardada</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Vuelve sin guardar</translation>
    </message>
    <message>
        <source>Saves the game under the name typed</source>
        <translation>Guarda la partida con el nombre escrito</translation>
    </message>
    <message>
        <source>Saves the cow names to a file</source>
        <translation>Guarda los nombres de las vacas en un archivo</translation>
    </message>
    <message>
        <source>Sells the chosen cow</source>
        <translation>Vende la vaca elegida</translation>
    </message>
    <message>
        <source>Sound, screen and race settings</source>
        <translation>Ajustes de sonido, pantalla y carreras</translation>
    </message>
    <message>
        <source>Goes straight to the menu, without the 3D intro</source>
        <translation>Va directo al menú, sin la intro 3D</translation>
    </message>
    <message>
        <source>Starts the race</source>
        <translation>Empieza la carrera</translation>
    </message>
    <message>
        <source>Starts the season with these players</source>
        <translation>Empieza la temporada con estos jugadores</translation>
    </message>
    <message>
        <source>Sets up a new season</source>
        <translation>Prepara una nueva temporada</translation>
    </message>
    <message>
        <source>Takes the cow chosen</source>
        <translation>Se lleva la vaca elegida</translation>
    </message>
    <message>
        <source>The cows you may take: choose one</source>
        <translation>Las vacas que puedes llevarte: elige una</translation>
    </message>
    <message>
        <source>The cows on the market and their prices</source>
        <translation>Las vacas del mercado y sus precios</translation>
    </message>
    <message>
        <source>Shows the credits</source>
        <translation>Muestra los créditos</translation>
    </message>
    <message>
        <source>Shows the heats&apos; races in 3D</source>
        <translation>Muestra las carreras de las mangas en 3D</translation>
    </message>
    <message>
        <source>Shows every cow&apos;s statistics</source>
        <translation>Muestra las estadísticas de todas las vacas</translation>
    </message>
    <message>
        <source>Shows the high-score table</source>
        <translation>Muestra la tabla de récords</translation>
    </message>
    <message>
        <source>Shows the 3D intro</source>
        <translation>Muestra la intro 3D</translation>
    </message>
    <message>
        <source>Shows the results of the last heat</source>
        <translation>Muestra los resultados de la última manga</translation>
    </message>
    <message>
        <source>Shows the ten best cows</source>
        <translation>Muestra las diez mejores vacas</translation>
    </message>
    <message>
        <source>What each player won in the heat</source>
        <translation>Lo que ganó cada jugador en la manga</translation>
    </message>
    <message>
        <source>Answers yes</source>
        <translation>Responde que sí</translation>
    </message>
    <message>
        <source>Shows every page and dialog in this language at once</source>
        <translation>Muestra al momento cada página y diálogo en este idioma</translation>
    </message>
    <message>
        <source>Every cow, a row each: the chart beside shows the chosen cow&apos;s form</source>
        <translation>Cada vaca en una fila: el gráfico de al lado muestra la forma de la vaca elegida</translation>
    </message>
    <message>
        <source>Type the address of the game: host:port, or a ws:// or wss:// address</source>
        <translation>Escribe la dirección de la partida: equipo:puerto, o una dirección ws:// o wss://</translation>
    </message>
    <message>
        <source>Type a line for everyone in the game and press Enter</source>
        <translation>Escribe una línea para todos en la partida y pulsa Intro</translation>
    </message>
    <message>
        <source>Connects to the game at the address typed</source>
        <translation>Se conecta a la partida en la dirección escrita</translation>
    </message>
    <message>
        <source>Games found on your network: choose one to join it</source>
        <translation>Partidas encontradas en tu red: elige una para unirte</translation>
    </message>
    <message>
        <source>Lets the computer play this player&apos;s turn</source>
        <translation>Deja que el ordenador juegue el turno de este jugador</translation>
    </message>
    <message>
        <source>Sets up a new season that players join from their own computers</source>
        <translation>Prepara una nueva temporada a la que los jugadores se unen desde sus propios ordenadores</translation>
    </message>
    <message>
        <source>Starts the game once every open seat is taken</source>
        <translation>Empieza la partida cuando todos los puestos abiertos están ocupados</translation>
    </message>
    <message>
        <source>Joins a game hosted on another computer</source>
        <translation>Se une a una partida alojada en otro ordenador</translation>
    </message>
    <message>
        <source>Leaves the game across machines and goes back to the main menu</source>
        <translation>Abandona la partida en red y vuelve al menú principal</translation>
    </message>
    <message>
        <source>Type the game&apos;s password, if it has one</source>
        <translation>Escribe la contraseña de la partida, si la tiene</translation>
    </message>
    <message>
        <source>Player # joins from another computer</source>
        <translation>El jugador # se une desde otro ordenador</translation>
    </message>
    <message>
        <source>The port a game hosted at this computer listens on</source>
        <translation>El puerto en el que escucha una partida alojada en este ordenador</translation>
    </message>
    <message>
        <source>Type the game&apos;s room code of six letters</source>
        <translation>Escribe el código de sala de seis letras de la partida</translation>
    </message>
    <message>
        <source>The game&apos;s seats: choose an open one to take it</source>
        <translation>Los puestos de la partida: elige uno abierto para ocuparlo</translation>
    </message>
    <message>
        <source>Takes the chosen seat</source>
        <translation>Ocupa el puesto elegido</translation>
    </message>
    <message>
        <source>Watches the game without a seat</source>
        <translation>Mira la partida sin puesto</translation>
    </message>
    <message>
        <source>Hosts the loaded game on the network: its other seats open again</source>
        <translation>Aloja la partida cargada en la red: sus otros puestos se abren de nuevo</translation>
    </message>
    <message>
        <source>The game&apos;s room runs on this computer; others join at its address</source>
        <translation>La sala de la partida está en este ordenador; los demás se unen en su dirección</translation>
    </message>
    <message>
        <source>Goes on to the game to host, held where you chose</source>
        <translation>Sigue a la partida que se va a organizar, alojada donde eligió</translation>
    </message>
    <message>
        <source>The password players who join must type; empty for none</source>
        <translation>La contraseña que deben escribir los jugadores que se unan; vacía para ninguna</translation>
    </message>
    <message>
        <source>The game&apos;s room is held on a Pastura server at the address typed below</source>
        <translation>La sala de la partida está en un servidor de Pastura en la dirección escrita abajo</translation>
    </message>
    <message>
        <source>Type the server&apos;s address: host:port, or a ws:// or wss:// address</source>
        <translation>Escriba la dirección del servidor: host:puerto, o una dirección ws:// o wss://</translation>
    </message>
</context>
<context>
    <name>ControlName</name>
    <message>
        <source>Bets made</source>
        <translation>Apuestas hechas</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Apuestas</translation>
    </message>
    <message>
        <source>Runners</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Runners&apos; form</source>
        <translation>Forma de las participantes</translation>
    </message>
    <message>
        <source>Cow conditions</source>
        <translation>Estado de las vacas</translation>
    </message>
    <message>
        <source>Cow names</source>
        <translation>Nombres de vacas</translation>
    </message>
    <message>
        <source>Cow statistics</source>
        <translation>Estadísticas de vacas</translation>
    </message>
    <message>
        <source>The player&apos;s cows</source>
        <translation>Las vacas del jugador</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Final standings</source>
        <translation>Clasificación final</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Last heat&apos;s results</source>
        <translation>Resultados de la última manga</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Who won</source>
        <translation>Quién ganó</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cows to take</source>
        <translation>Vacas para llevarse</translation>
    </message>
    <message>
        <source>Cows on the market</source>
        <translation>Vacas en el mercado</translation>
    </message>
    <message>
        <source>Top ten cows</source>
        <translation>Las diez mejores vacas</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Partidas en tu red</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Puerto de red</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Código de sala</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Puestos</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
</context>
<context>
    <name>CowStatsPage</name>
    <message>
        <source>- View cow stats -</source>
        <translation>- Estadísticas de vacas -</translation>
    </message>
    <message>
        <source>View last results page</source>
        <translation>Últimos resultados</translation>
    </message>
    <message>
        <source>View stats page</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Choose a cow (click or arrows) to see its form.</source>
        <translation>Elige una vaca (clic o flechas) para ver su forma.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>EndPage</name>
    <message>
        <source>- Awards -</source>
        <translation>- Premios -</translation>
    </message>
    <message>
        <source>- Final standings -</source>
        <translation>- Clasificación final -</translation>
    </message>
    <message>
        <source>The season is over.</source>
        <translation>La temporada ha terminado.</translation>
    </message>
    <message>
        <source>Position curve</source>
        <translation>Curva de posiciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>EventWindow</name>
    <message>
        <source>Pastura 3 - Event</source>
        <translation>Pastura 3 - Suceso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: line %2: the log %3</source>
        <translation>%1: línea %2: el registro %3</translation>
    </message>
    <message>
        <source>Shows, checks, repairs and builds Pastura 3&apos;s files</source>
        <translation>Muestra, comprueba, repara y crea los archivos de Pastura 3</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>Print the file as JSON</source>
        <translation>Escribe el archivo como JSON</translation>
    </message>
    <message>
        <source>List every field out of range and broken invariant</source>
        <translation>Lista cada campo fuera de rango y cada regla incumplida</translation>
    </message>
    <message>
        <source>Write the file as the game makes it on reading</source>
        <translation>Escribe el archivo tal como lo deja el juego al leerlo</translation>
    </message>
    <message>
        <source>Turn JSON made by show back into the file</source>
        <translation>Convierte el JSON de show de nuevo en el archivo</translation>
    </message>
    <message>
        <source>pastura.dat, pastura.sav, pastura.auto or a *.cow name file</source>
        <translation>pastura.dat, pastura.sav, pastura.auto o un archivo de nombres *.cow</translation>
    </message>
    <message>
        <source>registry, save, names or autosave (else found from the file)</source>
        <translation>registry, save, names o autosave (si no, se deduce del archivo)</translation>
    </message>
    <message>
        <source>JSON as show prints it</source>
        <translation>JSON tal como lo escribe show</translation>
    </message>
    <message>
        <source>Write the file even when check would find problems in it</source>
        <translation>Escribe el archivo aunque check encontrara problemas en él</translation>
    </message>
    <message>
        <source>Play a game&apos;s log (pastura.log) again and write the game</source>
        <translation>Vuelve a jugar el registro de una partida (pastura.log) y escribe la partida</translation>
    </message>
    <message>
        <source>pastura.log as the game wrote it</source>
        <translation>pastura.log tal como lo escribió el juego</translation>
    </message>
    <message>
        <source>the file to write</source>
        <translation>el archivo que escribir</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>%1 not written: %2 problem(s) the game would refuse; --force writes it all the same</source>
        <translation>%1 no se ha escrito: %2 problema(s) que el juego rechazaría; --force lo escribe igualmente</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>sin problemas</translation>
    </message>
    <message>
        <source>%1 problem(s)</source>
        <translation>%1 problema(s)</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>ORDEN</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>OBLIGATORIO</translation>
    </message>
</context>
<context>
    <name>FormGuide</name>
    <message>
        <source>won</source>
        <translation>ganó</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segunda</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercera</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinta</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexta</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>séptima</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>octava</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>novena</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>No recent races.</source>
        <translation>Sin carreras recientes.</translation>
    </message>
    <message>
        <source>Last race: %1.</source>
        <translation>Última carrera: %1.</translation>
    </message>
    <message>
        <source>Last %1 races, newest first: %2.</source>
        <translation>Últimas %1 carreras, la más reciente primero: %2.</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>Aún no ha corrido.</translation>
    </message>
    <message>
        <source>%1 win</source>
        <translation>%1 victoria</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 victorias</translation>
    </message>
    <message>
        <source>%1 start</source>
        <translation>%1 salida</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 salidas</translation>
    </message>
    <message>
        <source>%1 from %2.</source>
        <translation>%1 en %2.</translation>
    </message>
</context>
<context>
    <name>HighScorePage</name>
    <message>
        <source>- Greatest Cattlers In History - </source>
        <translation>- Los mejores ganaderos de la historia - </translation>
    </message>
    <message>
        <source>Players marked with a &apos;*&apos; started out with a cow.</source>
        <translation>Los jugadores con &apos;*&apos; empezaron con una vaca.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
</context>
<context>
    <name>IngameMenuPage</name>
    <message>
        <source>- Game menu -</source>
        <translation>- Menú de juego -</translation>
    </message>
    <message>
        <source>Start new race</source>
        <translation>Empezar nueva carrera</translation>
    </message>
    <message>
        <source>Buy/sell cow stocks</source>
        <translation>Comprar/vender vacas</translation>
    </message>
    <message>
        <source>View player stats</source>
        <translation>Ver jugadores</translation>
    </message>
    <message>
        <source>View last heat results</source>
        <translation>Última manga</translation>
    </message>
    <message>
        <source>View top ten cows</source>
        <translation>Las diez mejores vacas</translation>
    </message>
    <message>
        <source>Save and exit game</source>
        <translation>Guardar y salir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Stuff to know</source>
        <translation>Cosas que saber</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Every key and game pad button, and what it does, a row each</source>
        <translation>Cada tecla y botón del mando y lo que hace, una fila cada uno</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>Enter, Return</source>
        <translation>Intro, Retorno</translation>
    </message>
    <message>
        <source>press the button with the focus; in a text field, the panel&apos;s own button (&quot;Done&quot;, &quot;OK&quot;)</source>
        <translation>pulsa el botón con el foco; en un campo de texto, el botón del panel («Listo», «Aceptar»)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>press the button with the focus, tick a box</source>
        <translation>pulsa el botón con el foco, marca una casilla</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>close what is open innermost: a drop-down list, a dialog, a panel; on a page, go back (&quot;Back&quot;, &quot;Done&quot;, &quot;Cancel&quot;, &quot;No&quot;); during a race replay, end it</source>
        <translation>cierra lo más interior: una lista desplegable, un diálogo, un panel; en una página, vuelve («Volver», «Listo», «Cancelar», «No»); termina la repetición de una carrera</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>go to the next or the last control</source>
        <translation>al control siguiente o anterior</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>move in a choice, a list or a grid</source>
        <translation>mueven en una opción, una lista o una tabla</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>during a race, skip to the finish</source>
        <translation>en una carrera, ir a la meta</translation>
    </message>
    <message>
        <source>F11, Alt+Enter</source>
        <translation>F11, Alt+Intro</translation>
    </message>
    <message>
        <source>switch between full screen and a window</source>
        <translation>cambia entre pantalla completa y ventana</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>esta lista de teclas</translation>
    </message>
    <message>
        <source>Pad: d-pad, left stick</source>
        <translation>Mando: cruceta, stick izquierdo</translation>
    </message>
    <message>
        <source>move the focus, as the arrows and Tab do; in a text field, change the character</source>
        <translation>mueven el foco como las flechas y Tab; en un campo de texto, cambian el carácter</translation>
    </message>
    <message>
        <source>Pad: A</source>
        <translation>Mando: A</translation>
    </message>
    <message>
        <source>press the button with the focus, as Enter does</source>
        <translation>pulsa el botón con el foco, como Intro</translation>
    </message>
    <message>
        <source>Pad: B</source>
        <translation>Mando: B</translation>
    </message>
    <message>
        <source>go back, as Escape does</source>
        <translation>vuelve, como Escape</translation>
    </message>
    <message>
        <source>Pad: LB, RB</source>
        <translation>Mando: LB, RB</translation>
    </message>
    <message>
        <source>go to the last or the next control, as Shift+Tab and Tab do</source>
        <translation>al control anterior o siguiente, como Mayús+Tab y Tab</translation>
    </message>
    <message>
        <source>Pad: Start</source>
        <translation>Mando: Start</translation>
    </message>
    <message>
        <source>open the game menu during a game</source>
        <translation>abre el menú de juego durante una partida</translation>
    </message>
</context>
<context>
    <name>LastHeatPage</name>
    <message>
        <source>Last heats results</source>
        <translation>Resultados de la última manga</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>LoadPanel</name>
    <message>
        <source>- Load game -</source>
        <translation>- Cargar partida -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Host it on the network</source>
        <translation>Alojarla en la red</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>Pastura will now unpack needed data and then show the game intro. If your computer doesn&apos;t have any 3d hardware it is recommended you mark skip 3d intro.</source>
        <translation>Pastura va a desempaquetar los datos necesarios y luego mostrará la introducción. Si tu ordenador no tiene hardware 3D, es mejor que marques «saltar intro 3D».</translation>
    </message>
    <message>
        <source>- Main Menu -</source>
        <translation>- Menú principal -</translation>
    </message>
    <message>
        <source>Continue game</source>
        <translation>Continuar partida</translation>
    </message>
    <message>
        <source>Start new game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load save game</source>
        <translation>Cargar partida</translation>
    </message>
    <message>
        <source>View highscores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>View cow stats</source>
        <translation>Estadísticas de vacas</translation>
    </message>
    <message>
        <source>Stuff to know</source>
        <translation>Cosas que saber</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>View intro</source>
        <translation>Ver introducción</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>skip 3d intro</source>
        <translation>saltar intro 3D</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unpacking the intro music: %1 %</source>
        <translation>Desempaquetando la música: %1 %</translation>
    </message>
    <message>
        <source>Unpacking the intro music: 0 %</source>
        <translation>Desempaquetando la música: 0 %</translation>
    </message>
    <message>
        <source>Starting the intro .....</source>
        <translation>Empieza la introducción .....</translation>
    </message>
    <message>
        <source>Host network game</source>
        <translation>Alojar partida en red</translation>
    </message>
    <message>
        <source>Join network game</source>
        <translation>Unirse a partida en red</translation>
    </message>
</context>
<context>
    <name>MarketPage</name>
    <message>
        <source>- Choose player -</source>
        <translation>- Elige jugador -</translation>
    </message>
    <message>
        <source>Click cow then click buy or sell.</source>
        <translation>Elige una vaca y pulsa comprar o vender.</translation>
    </message>
    <message>
        <source>The players trade at their own computers.</source>
        <translation>Los jugadores comercian en sus propios ordenadores.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vender</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Cambiar jugador</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>NameEditorPage</name>
    <message>
        <source>Save names</source>
        <translation>Guardar nombres</translation>
    </message>
    <message>
        <source>Load names</source>
        <translation>Cargar nombres</translation>
    </message>
    <message>
        <source>Click a cow then click the rename button.</source>
        <translation>Elige una vaca y pulsa renombrar.</translation>
    </message>
    <message>
        <source>Rename cow</source>
        <translation>Renombrar vaca</translation>
    </message>
    <message>
        <source>Menu menu</source>
        <translation>Al menú</translation>
    </message>
    <message>
        <source>Enter new cow name</source>
        <translation>Nuevo nombre de la vaca</translation>
    </message>
    <message>
        <source>Keep stats</source>
        <translation>Mantener estadísticas</translation>
    </message>
    <message>
        <source>Clear stats and randomize skill</source>
        <translation>Borrar estadísticas y habilidad</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Name files (*.cow);;All files (*)</source>
        <translation>Archivos de nombres (*.cow);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>computer</source>
        <translation>ordenador</translation>
    </message>
    <message>
        <source>at this computer</source>
        <translation>en este ordenador</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>unido</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Código de sala</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Partidas en tu red</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Take seat</source>
        <translation>Ocupar puesto</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Empezar la partida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message numerus="yes">
        <source>%1 (room %2, %n open seat(s))</source>
        <translation>
            <numerusform>%1 (sala %2, %n puesto abierto)</numerusform>
            <numerusform>%1 (sala %2, %n puestos abiertos)</numerusform>
        </translation>
    </message>
    <message>
        <source>- Host network game -</source>
        <translation>- Alojar partida en red -</translation>
    </message>
    <message>
        <source>- Join network game -</source>
        <translation>- Unirse a partida en red -</translation>
    </message>
    <message>
        <source>Room code: %1</source>
        <translation>Código de sala: %1</translation>
    </message>
    <message>
        <source>Watching without a seat: %1</source>
        <translation>Espectadores sin asiento: %1</translation>
    </message>
    <message>
        <source>Others join at: %1</source>
        <translation>Los demás se unen en: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>The connection is lost. Trying again…</source>
        <translation>Se ha perdido la conexión. Reintentando…</translation>
    </message>
    <message>
        <source>Waiting for players to join…</source>
        <translation>Esperando a que se unan jugadores…</translation>
    </message>
    <message>
        <source>Choose an open seat, or watch.</source>
        <translation>Elige un puesto abierto o mira.</translation>
    </message>
    <message>
        <source>This computer holds the game</source>
        <translation>Este ordenador aloja la partida</translation>
    </message>
    <message>
        <source>A server holds it:</source>
        <translation>La aloja un servidor:</translation>
    </message>
    <message>
        <source>Players who join type the room&apos;s code and this password. Leave it empty for a game anyone who knows the code may join.</source>
        <translation>Los jugadores que se unen escriben el código de la sala y esta contraseña. Déjela vacía para una partida a la que pueda unirse cualquiera que conozca el código.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>NewGamePage</name>
    <message>
        <source>- Start new game - </source>
        <translation>- Nueva partida - </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Game options</source>
        <translation>Opciones de juego</translation>
    </message>
    <message>
        <source>Each player starts with a random cow</source>
        <translation>Cada jugador empieza con una vaca al azar</translation>
    </message>
    <message>
        <source>Number of heats</source>
        <translation>Número de mangas</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Humano</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>- Options -</source>
        <translation>- Opciones -</translation>
    </message>
    <message>
        <source>Clear highscores</source>
        <translation>Borrar puntuaciones</translation>
    </message>
    <message>
        <source>Edit/load/save cownames</source>
        <translation>Editar nombres de vacas</translation>
    </message>
    <message>
        <source>Reset cow stats and randomize skills</source>
        <translation>Reiniciar estadísticas</translation>
    </message>
    <message>
        <source>Restore original cownames</source>
        <translation>Restaurar nombres</translation>
    </message>
    <message>
        <source>Clear save games</source>
        <translation>Borrar partidas</translation>
    </message>
    <message>
        <source>Autoruns</source>
        <translation>Carreras automáticas</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Do how many autoruns?</source>
        <translation>¿Cuántas carreras automáticas?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PlayerViewPage</name>
    <message>
        <source>- Choose player -</source>
        <translation>- Elige jugador -</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Dinero:</translation>
    </message>
    <message>
        <source>Total cow value:</source>
        <translation>Valor de vacas:</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>Position curve</source>
        <translation>Curva de posiciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Race2dWindow</name>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Start autorun(s)</source>
        <translation>Iniciar carreras</translation>
    </message>
    <message>
        <source>photo1</source>
        <translation>foto1</translation>
    </message>
    <message>
        <source>photo2</source>
        <translation>foto2</translation>
    </message>
    <message>
        <source>photo3</source>
        <translation>foto3</translation>
    </message>
    <message>
        <source>Skip to finish</source>
        <translation>Ir a la meta</translation>
    </message>
    <message>
        <source>Show the finish now (S)</source>
        <translation>Mostrar la meta ya (S)</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Ganadora: %1</translation>
    </message>
    <message>
        <source>Leading: %1</source>
        <translation>En cabeza: %1</translation>
    </message>
</context>
<context>
    <name>Race3dWindow</name>
    <message>
        <source>Start</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Skip to finish</source>
        <translation>Ir a la meta</translation>
    </message>
    <message>
        <source>Show the finish now (S)</source>
        <translation>Mostrar la meta ya (S)</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Race track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Ten cows run from left to right; the leaders are said at each quarter</source>
        <translation>Diez vacas corren de izquierda a derecha; se anuncian las primeras en cada cuarto</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>So did you win anything?</source>
        <translation>¿Has ganado algo?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Replay race</source>
        <translation>Repetir carrera</translation>
    </message>
    <message>
        <source>Pastura News Prompter</source>
        <translation>Noticias de Pastura</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>top form</source>
        <translation>en plena forma</translation>
    </message>
    <message>
        <source>got a real moohve on</source>
        <translation>va a toda muuuuecha</translation>
    </message>
    <message>
        <source>this cow is in a wierd mood</source>
        <translation>esta vaca está de un humor raro</translation>
    </message>
    <message>
        <source>totally stoned</source>
        <translation>totalmente colocada</translation>
    </message>
    <message>
        <source>going to the butcher</source>
        <translation>camino del matadero</translation>
    </message>
    <message>
        <source>average</source>
        <translation>normalita</translation>
    </message>
    <message>
        <source>mental hangover</source>
        <translation>resaca mental</translation>
    </message>
    <message>
        <source>looks sick</source>
        <translation>parece enferma</translation>
    </message>
    <message>
        <source>needs a miracle to win</source>
        <translation>necesita un milagro para ganar</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Dueño</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Vaca</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Carr.</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10.º</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Col.</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Gan.</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Fortune</source>
        <translation>Fortuna</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>nr.</source>
        <translation>n.º</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>score</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>The lane of the cow in this heat, or its number in the herd</source>
        <translation>La calle de la vaca en esta manga, o su número en la manada</translation>
    </message>
    <message>
        <source>The number of the player who owns the cow; empty when nobody does</source>
        <translation>El número del jugador dueño de la vaca; vacío si no es de nadie</translation>
    </message>
    <message>
        <source>The cow&apos;s name</source>
        <translation>El nombre de la vaca</translation>
    </message>
    <message>
        <source>Races the cow has run</source>
        <translation>Carreras que ha corrido la vaca</translation>
    </message>
    <message>
        <source>Races the cow has won</source>
        <translation>Carreras que ha ganado la vaca</translation>
    </message>
    <message>
        <source>Races the cow finished second</source>
        <translation>Carreras en que la vaca quedó segunda</translation>
    </message>
    <message>
        <source>Races the cow finished third</source>
        <translation>Carreras en que la vaca quedó tercera</translation>
    </message>
    <message>
        <source>Races the cow finished last</source>
        <translation>Carreras en que la vaca quedó última</translation>
    </message>
    <message>
        <source>Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays 4500.</source>
        <translation>La cuota convierte la apuesta en premio: 1000 acertados a 4,5 pagan 4500.</translation>
    </message>
    <message>
        <source>How the cow feels today; only its owner sees it before the bets</source>
        <translation>Cómo se siente hoy la vaca; solo su dueño lo ve antes de apostar</translation>
    </message>
    <message>
        <source>The player&apos;s name</source>
        <translation>El nombre del jugador</translation>
    </message>
    <message>
        <source>Place bet: first, second or third pays. Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays 4500.</source>
        <translation>Apuesta a colocado: paga primera, segunda o tercera. La cuota convierte la apuesta en premio: 1000 acertados a 4,5 pagan 4500.</translation>
    </message>
    <message>
        <source>Win bet: only a win pays. Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays 4500.</source>
        <translation>Apuesta a ganador: solo paga la victoria. La cuota convierte la apuesta en premio: 1000 acertados a 4,5 pagan 4500.</translation>
    </message>
    <message>
        <source>One-two bet: the first cow must win and the second come second</source>
        <translation>Apuesta uno-dos: la primera vaca debe ganar y la segunda quedar segunda</translation>
    </message>
    <message>
        <source>What the heat paid the player: winning bets and prizes for owned cows</source>
        <translation>Lo que la manga pagó al jugador: apuestas ganadas y premios de sus vacas</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>W/S</source>
        <translation>V/C</translation>
    </message>
    <message>
        <source>The cow&apos;s last five places, newest first: 3-1-7 came third, then won, then seventh</source>
        <translation>Los cinco últimos puestos de la vaca, el más reciente primero: 3-1-7 quedó tercera, luego ganó, luego séptima</translation>
    </message>
    <message>
        <source>Races won out of races run</source>
        <translation>Carreras ganadas de las corridas</translation>
    </message>
    <message>
        <source>Cash plus the market value of the player&apos;s cows</source>
        <translation>Dinero más el valor de mercado de sus vacas</translation>
    </message>
    <message>
        <source>The player&apos;s money</source>
        <translation>El dinero del jugador</translation>
    </message>
    <message>
        <source>What the cow costs. A player who sells gets its value less the 1000 market fee the bank keeps</source>
        <translation>Lo que cuesta la vaca. Quien vende recibe su valor menos los 1000 de comisión que se queda el banco</translation>
    </message>
    <message>
        <source>Place in the cow&apos;s latest race; 0 when it has not run yet</source>
        <translation>Puesto en la última carrera de la vaca; 0 si aún no ha corrido</translation>
    </message>
    <message>
        <source>Place in the cow&apos;s race %1 races back; 0 when it has run fewer</source>
        <translation>Puesto en la carrera de hace %1 carreras; 0 si ha corrido menos</translation>
    </message>
    <message>
        <source>Heat %1 of %2</source>
        <translation>Manga %1 de %2</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>Money: %1</source>
        <translation>Dinero: %1</translation>
    </message>
    <message>
        <source>Player: %1   Money: %2</source>
        <translation>Jugador: %1   Dinero: %2</translation>
    </message>
    <message>
        <source>%1, enter your bets</source>
        <translation>%1, tus apuestas</translation>
    </message>
    <message>
        <source>Pass to %1</source>
        <translation>Pasa a %1</translation>
    </message>
    <message>
        <source>place:</source>
        <translation>colocado:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Ganador:</translation>
    </message>
    <message>
        <source>1, 2:</source>
        <translation>1, 2:</translation>
    </message>
    <message>
        <source>nr. %1  %2</source>
        <translation>n.º %1  %2</translation>
    </message>
    <message>
        <source>50 (Full season)</source>
        <translation>50 (completa)</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>- COW MARKET NEWS -</source>
        <translation>- NOTICIAS DEL MERCADO DE VACAS -</translation>
    </message>
    <message>
        <source>%1 sold the cow, %2</source>
        <translation>%1 vendió la vaca %2</translation>
    </message>
    <message>
        <source>%1 bought the cow, %2</source>
        <translation>%1 compró la vaca %2</translation>
    </message>
    <message>
        <source>Place: your cow must finish first, second or third. It pays the stake times 70% of the odds, or 1.1 times the stake when the odds are 1.5 or less. At most 150000.</source>
        <translation>Colocado: tu vaca debe quedar primera, segunda o tercera. Paga la apuesta por el 70 % de la cuota, o 1,1 veces la apuesta si la cuota es 1,5 o menos. Como mucho 150.000.</translation>
    </message>
    <message>
        <source>Win: your cow must win. It pays the stake times the odds. At most 150000.</source>
        <translation>Ganador: tu vaca debe ganar. Paga la apuesta por la cuota. Como mucho 150.000.</translation>
    </message>
    <message>
        <source>1, 2: the first cow you name must win and the second must come second. It pays the stake times twice the sum of both odds. At most 50000.</source>
        <translation>1, 2: la primera vaca que elijas debe ganar y la segunda quedar segunda. Paga la apuesta por el doble de la suma de ambas cuotas. Como mucho 50.000.</translation>
    </message>
    <message>
        <source>You don&apos;t have that kinda money</source>
        <translation>No tienes tanta pasta</translation>
    </message>
    <message>
        <source>Maximum bet on place is 150000</source>
        <translation>La apuesta máxima a colocado es 150.000</translation>
    </message>
    <message>
        <source>Maximum bet on win is 150000</source>
        <translation>La apuesta máxima a ganador es 150.000</translation>
    </message>
    <message>
        <source>Maximum bet on 1,2 is 50000 </source>
        <translation>La apuesta máxima a 1,2 es 50.000 </translation>
    </message>
    <message>
        <source>Incorrect cow number, must be 1 to 10.</source>
        <translation>Número de vaca incorrecto, debe ser de 1 a 10.</translation>
    </message>
    <message>
        <source>here is your tip, you wasted your money hahahaha  </source>
        <translation>aquí tienes tu pista, has tirado el dinero jajajaja  </translation>
    </message>
    <message>
        <source>Double up heat!</source>
        <translation>¡Manga doble!</translation>
    </message>
    <message>
        <source>Atleast one player has to be human.</source>
        <translation>Al menos un jugador tiene que ser humano.</translation>
    </message>
    <message>
        <source>One or more names are empty.</source>
        <translation>Uno o más nombres están vacíos.</translation>
    </message>
    <message>
        <source>A name holds a character that cannot be shown.</source>
        <translation>Un nombre contiene un carácter que no se puede mostrar.</translation>
    </message>
    <message>
        <source>no record of last heat</source>
        <translation>no hay datos de la última manga</translation>
    </message>
    <message>
        <source>your cow stable is full!!</source>
        <translation>¡¡tu establo está lleno!!</translation>
    </message>
    <message>
        <source>This cow is already owned by someone else</source>
        <translation>Esta vaca ya es de otro</translation>
    </message>
    <message>
        <source>You do not have the money for it</source>
        <translation>No tienes dinero para eso</translation>
    </message>
    <message>
        <source>You don&apos;t own that cow!</source>
        <translation>¡Esa vaca no es tuya!</translation>
    </message>
    <message>
        <source>This game is empty</source>
        <translation>Esta partida está vacía</translation>
    </message>
    <message>
        <source>What kind of investment is that!</source>
        <translation>¡Qué clase de inversión es esa!</translation>
    </message>
    <message>
        <source>Are you sure you wanna clear highscore?</source>
        <translation>¿Seguro que quieres borrar las puntuaciones?</translation>
    </message>
    <message>
        <source>Are you sure you wanna reset and randomize all cow skills?</source>
        <translation>¿Seguro que quieres reiniciar y sortear de nuevo la habilidad de todas las vacas?</translation>
    </message>
    <message>
        <source>Are you sure you wanna restore original cow names?</source>
        <translation>¿Seguro que quieres restaurar los nombres originales de las vacas?</translation>
    </message>
    <message>
        <source>Are you sure you wanna clear save games?</source>
        <translation>¿Seguro que quieres borrar las partidas guardadas?</translation>
    </message>
    <message>
        <source>Quit Pastura now? The game in progress will be lost.</source>
        <translation>¿Salir de Pastura ahora? Se perderá la partida en curso.</translation>
    </message>
    <message>
        <source>Give up this season and go to the main menu? The game in progress will be lost.</source>
        <translation>¿Abandonar esta temporada e ir al menú principal? Se perderá la partida en curso.</translation>
    </message>
    <message>
        <source>%1: file not found.</source>
        <translation>%1: no se encuentra el archivo.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>A sleezy pimp type guy tells you:</source>
        <translation>Un tipo con pinta de chulo grasiento te dice:</translation>
    </message>
    <message>
        <source>&quot;I know you&apos;ve been cheating with your taxes and I have proof, but %1 will make me forget all about it.&quot;</source>
        <translation>«Sé que has hecho trampas con tus impuestos y tengo pruebas, pero con %1 me olvido de todo.»</translation>
    </message>
    <message>
        <source>You pay the sleezy pimp %1. He smiles at you and says &quot;I&apos;ll be seeing you around&quot;.</source>
        <translation>Le pagas %1 al chulo grasiento. Te sonríe y dice: «Ya nos veremos».</translation>
    </message>
    <message>
        <source>You ignore the sleezy pimp and nothing happens, a good thing you didn&apos;t pay that lowlife punk&quot;.</source>
        <translation>Ignoras al chulo grasiento y no pasa nada; menos mal que no le pagaste a ese macarra.</translation>
    </message>
    <message>
        <source>You ignore the sleezy pimp and an hour later you get a nasty visit from the tax office, which costs you 250000&quot;.</source>
        <translation>Ignoras al chulo grasiento y una hora después te hace una visita desagradable Hacienda, que te cuesta 250.000.</translation>
    </message>
    <message>
        <source>Unfortunatly the pimp had some backup, so your stable boys got beat up. It will cost you 50000 in medical help and a tax bill at 250000.</source>
        <translation>Por desgracia el chulo tenía refuerzos y a tus mozos de cuadra les dieron una paliza. Te costará 50.000 en médicos y una multa de Hacienda de 250.000.</translation>
    </message>
    <message>
        <source>You stable boys return home after teaching that no good punk some manners.</source>
        <translation>Tus mozos de cuadra vuelven a casa tras enseñarle modales a ese macarra.</translation>
    </message>
    <message>
        <source>They scared him stright and looted %1 from him.</source>
        <translation>Le dieron un susto de muerte y le quitaron %1.</translation>
    </message>
    <message>
        <source>Don Divezede the local mobster tells you:</source>
        <translation>Don Divezede, el mafioso del barrio, te dice:</translation>
    </message>
    <message>
        <source>&quot;I have a special offer for you my son, we can fix up one of the cows with a very bad stomach this race, it will cost you %1 are you interested?&quot;</source>
        <translation>«Tengo una oferta especial para ti, hijo mío: podemos hacer que una de las vacas tenga muy mal el estómago en esta carrera. Te costará %1, ¿te interesa?»</translation>
    </message>
    <message>
        <source>Choose cow</source>
        <translation>Elige vaca</translation>
    </message>
    <message>
        <source>&quot;Not many dare to turn down my offers&quot;.</source>
        <translation>«Pocos se atreven a rechazar mis ofertas».</translation>
    </message>
    <message>
        <source>You get a reward of 30000.</source>
        <translation>Recibes una recompensa de 30.000.</translation>
    </message>
    <message>
        <source>Don is still free and you have to pay him %1 to prevent him from hurting you.</source>
        <translation>Don sigue libre y tienes que pagarle %1 para que no te haga daño.</translation>
    </message>
    <message>
        <source>Bad news, your cow have been beaten up and Don is still free.</source>
        <translation>Malas noticias: le han dado una paliza a tu vaca y Don sigue libre.</translation>
    </message>
    <message>
        <source>Bad news, your cows have been beaten up and Don is still free.</source>
        <translation>Malas noticias: les han dado una paliza a tus vacas y Don sigue libre.</translation>
    </message>
    <message>
        <source>&quot;Everything went smooth&quot;.</source>
        <translation>«Todo fue como la seda».</translation>
    </message>
    <message>
        <source>&quot;The attempt failed&quot;.</source>
        <translation>«El intento ha fallado».</translation>
    </message>
    <message>
        <source>Doctor S. Duvovez, A german scientist tells you:</source>
        <translation>El doctor S. Duvovez, un científico alemán, te dice:</translation>
    </message>
    <message>
        <source>&quot;I have developed a new wonder medicine for cows which make them faster and is fully legal,</source>
        <translation>«He desarrollado una nueva medicina milagrosa para vacas que las hace más rápidas y es totalmente legal,</translation>
    </message>
    <message>
        <source>I will sell it to you for %1&quot;.</source>
        <translation>te la vendo por %1».</translation>
    </message>
    <message>
        <source>The doctor takes a zip of the medicine and</source>
        <translation>El doctor da un trago de la medicina y</translation>
    </message>
    <message>
        <source>says &quot;You don&apos;t know what your missing *hic* &quot;.</source>
        <translation>dice: «No sabes lo que te pierdes *hip* ».</translation>
    </message>
    <message>
        <source>Whoa! the new wonder medicine seem to have improved all of you cows!.</source>
        <translation>¡Guau! ¡La nueva medicina milagrosa parece haber mejorado a todas tus vacas!</translation>
    </message>
    <message>
        <source>Arrgh! the new wonder medicine seem to have made all of you cows worse!.</source>
        <translation>¡Argh! ¡La nueva medicina milagrosa parece haber empeorado a todas tus vacas!</translation>
    </message>
    <message>
        <source>Hmm! the wonder midicine doesn&apos;t seem have an effect.</source>
        <translation>¡Hmm! La medicina milagrosa no parece tener efecto.</translation>
    </message>
    <message>
        <source>You get the chance to bribe the programmer of this game, to get a little extra something.</source>
        <translation>Tienes la ocasión de sobornar al programador de este juego para conseguir algún extra.</translation>
    </message>
    <message>
        <source>Good choice else he&apos;ll never get anything </source>
        <translation>Buena elección, si no nunca terminaría </translation>
    </message>
    <message>
        <source>finished.</source>
        <translation>nada.</translation>
    </message>
    <message>
        <source>He gives you 50000 and takes your cow %1.</source>
        <translation>Te da 50.000 y se lleva tu vaca %1.</translation>
    </message>
    <message>
        <source>He&apos;s too lazy.</source>
        <translation>Es demasiado vago.</translation>
    </message>
    <message>
        <source>He gets angry at the suggestion and take half you money! OUCH</source>
        <translation>¡Se enfada con la propuesta y se lleva la mitad de tu dinero! AY</translation>
    </message>
    <message>
        <source>He gives you 40000.</source>
        <translation>Te da 40.000.</translation>
    </message>
    <message>
        <source>He gives you the cow, %1.</source>
        <translation>Te regala la vaca %1.</translation>
    </message>
    <message>
        <source>A farmer offers his help to abuse the new government rules for cow stables. For this he wants 11000.</source>
        <translation>Un granjero te ofrece ayuda para aprovecharte de las nuevas normas del gobierno sobre establos. Por ello quiere 11.000.</translation>
    </message>
    <message>
        <source>You conclude that the farmer&apos;s credibility</source>
        <translation>Llegas a la conclusión de que la credibilidad</translation>
    </message>
    <message>
        <source>is probably none existing.</source>
        <translation>del granjero es más bien inexistente.</translation>
    </message>
    <message>
        <source>That money was well spend, you earn %1.</source>
        <translation>Dinero bien gastado, ganas %1.</translation>
    </message>
    <message>
        <source>Oops, apparently the authorities wasn&apos;t sleeping today, you get fined 25000.</source>
        <translation>Vaya, parece que las autoridades no dormían hoy: te multan con 25.000.</translation>
    </message>
    <message>
        <source>Now that was a waste of money.</source>
        <translation>Eso sí que fue tirar el dinero.</translation>
    </message>
    <message>
        <source>The farmer chickened out before he even got the money.</source>
        <translation>Al granjero le entró el canguelo antes de coger el dinero.</translation>
    </message>
    <message>
        <source>A man in a worn out suit offers you to join a game of Polish cow-roulette. He wants you to bring your cow, %1</source>
        <translation>Un hombre con un traje raído te invita a una partida de ruleta polaca de vacas. Quiere que traigas a tu vaca, %1</translation>
    </message>
    <message>
        <source>&quot;What a shame&quot; the man says.</source>
        <translation>«Qué pena», dice el hombre.</translation>
    </message>
    <message>
        <source>You win the cow, %1!</source>
        <translation>¡Ganas la vaca %1!</translation>
    </message>
    <message>
        <source>You lose your cow, %1!</source>
        <translation>¡Pierdes tu vaca %1!</translation>
    </message>
    <message>
        <source>Your accountant says he has found a new way to avoid paying full tax. Do you want to try this?</source>
        <translation>Tu contable dice que ha encontrado una nueva forma de no pagar todos los impuestos. ¿Quieres probarla?</translation>
    </message>
    <message>
        <source>&quot;You decline his offer and leave his office.</source>
        <translation>Rechazas su oferta y te vas de su despacho.</translation>
    </message>
    <message>
        <source>You don&apos;t earn or lose anything!</source>
        <translation>¡No ganas ni pierdes nada!</translation>
    </message>
    <message>
        <source>Whoops! it seems the tax trick wasn&apos;t a good idea... you have to pay %1 to the government in penalty tax!</source>
        <translation>¡Ups! Parece que el truco fiscal no era buena idea... ¡tienes que pagar %1 de multa a Hacienda!</translation>
    </message>
    <message>
        <source>You &quot;earn&quot; %1</source>
        <translation>Te «ganas» %1</translation>
    </message>
    <message>
        <source>Two wierdos has kidnapped your cow %1 and want ransom for 15000</source>
        <translation>Dos chalados han secuestrado a tu vaca %1 y piden un rescate de 15.000</translation>
    </message>
    <message>
        <source>You get your cow back.</source>
        <translation>Recuperas tu vaca.</translation>
    </message>
    <message>
        <source>You get your cow back but it seems to be in worse shape now.</source>
        <translation>Recuperas tu vaca, pero parece que ahora está en peor forma.</translation>
    </message>
    <message>
        <source>You get your cow back and it seems to be faster now after resting!</source>
        <translation>¡Recuperas tu vaca y parece más rápida tras el descanso!</translation>
    </message>
    <message>
        <source>You lose both your money and %1!</source>
        <translation>¡Pierdes el dinero y a %1!</translation>
    </message>
    <message>
        <source>They got away with it and sold your cow at the black market.</source>
        <translation>Se salieron con la suya y vendieron tu vaca en el mercado negro.</translation>
    </message>
    <message>
        <source>They got scared and gave you your cow back.</source>
        <translation>Se asustaron y te devolvieron la vaca.</translation>
    </message>
    <message>
        <source>The police busted them and you got your cow back and a reward of 5000.</source>
        <translation>La policía los pilló: recuperas tu vaca y una recompensa de 5000.</translation>
    </message>
    <message>
        <source>Gromwald offers to train your cows with his own new unique cow training program. It will cost you: %1</source>
        <translation>Gromwald se ofrece a entrenar a tus vacas con su nuevo y exclusivo programa de entrenamiento. Te costará: %1</translation>
    </message>
    <message>
        <source>Oh well.</source>
        <translation>En fin.</translation>
    </message>
    <message>
        <source>The training program was a success!</source>
        <translation>¡El entrenamiento fue un éxito!</translation>
    </message>
    <message>
        <source>Disaster! his training program really sucked and made things worse.</source>
        <translation>¡Desastre! Su entrenamiento era malísimo y lo empeoró todo.</translation>
    </message>
    <message>
        <source>The training program doesn&apos;t seem to improve anything.</source>
        <translation>El entrenamiento no parece mejorar nada.</translation>
    </message>
    <message>
        <source>The training program seems to have helped.</source>
        <translation>Parece que el entrenamiento ha servido.</translation>
    </message>
    <message>
        <source>A salesman offers you to invest in a new promising company, which is developing state of the art cowbells.</source>
        <translation>Un vendedor te ofrece invertir en una prometedora empresa nueva que desarrolla cencerros de última generación.</translation>
    </message>
    <message>
        <source>How much money do you want to invest??</source>
        <translation>¿¿Cuánto dinero quieres invertir??</translation>
    </message>
    <message>
        <source>As he leaves your office you swear you hear someone imitate a chicken sound.</source>
        <translation>Cuando sale de tu despacho, juras que oyes a alguien imitar a una gallina.</translation>
    </message>
    <message>
        <source>The investment didn&apos;t pay off anything.</source>
        <translation>La inversión no ha dado nada.</translation>
    </message>
    <message>
        <source>The investment wasn&apos;t that good, you end up with %1.</source>
        <translation>La inversión no fue muy buena, te quedas con %1.</translation>
    </message>
    <message>
        <source>The company was declared bankrupt, you lost your investment!</source>
        <translation>¡La empresa quebró y has perdido tu inversión!</translation>
    </message>
    <message>
        <source>The investment earned you a little extra, you end up with %1.</source>
        <translation>La inversión te dio un pequeño extra, te quedas con %1.</translation>
    </message>
    <message>
        <source>The investment was a major success!!, you end up with %1.</source>
        <translation>¡¡La inversión fue un exitazo!!, te quedas con %1.</translation>
    </message>
    <message>
        <source>A thief offers you to &quot;borrow&quot; some money from one of the other players for 7000, interested?</source>
        <translation>Un ladrón se ofrece a «tomar prestado» algo de dinero de otro jugador por 7000. ¿Te interesa?</translation>
    </message>
    <message>
        <source>&quot;Ok no problem, nice office you got here.&quot;</source>
        <translation>«Vale, no pasa nada, bonito despacho tienes aquí.»</translation>
    </message>
    <message>
        <source>Choose player</source>
        <translation>Elige jugador</translation>
    </message>
    <message>
        <source>You stole %1 from %2.</source>
        <translation>Le robaste %1 a %2.</translation>
    </message>
    <message>
        <source>You never hear anything from the thief.</source>
        <translation>Nunca vuelves a saber nada del ladrón.</translation>
    </message>
    <message>
        <source>%1 caught your thief and you have to pay a fine of %2.</source>
        <translation>%1 pilló a tu ladrón y tienes que pagar una multa de %2.</translation>
    </message>
    <message>
        <source>Pay the little sleezy punk</source>
        <translation>Pagar al macarra grasiento</translation>
    </message>
    <message>
        <source>Ignore him</source>
        <translation>Ignorarlo</translation>
    </message>
    <message>
        <source>Send your stable boys to kick his ass</source>
        <translation>Mandar a los mozos a zurrarle</translation>
    </message>
    <message>
        <source>Yes I&apos;m interested</source>
        <translation>Sí, me interesa</translation>
    </message>
    <message>
        <source>No, but thanks for the offer</source>
        <translation>No, pero gracias</translation>
    </message>
    <message>
        <source>Report him to the police</source>
        <translation>Denunciarlo a la policía</translation>
    </message>
    <message>
        <source>Buy it</source>
        <translation>Comprarla</translation>
    </message>
    <message>
        <source>Don&apos;t buy</source>
        <translation>No comprar</translation>
    </message>
    <message>
        <source>Do it!</source>
        <translation>¡Hazlo!</translation>
    </message>
    <message>
        <source>No I&apos;m a wuss</source>
        <translation>No, soy un gallina</translation>
    </message>
    <message>
        <source>Take his offer</source>
        <translation>Aceptar su oferta</translation>
    </message>
    <message>
        <source>Ignore his offer</source>
        <translation>Ignorar su oferta</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>No way!</source>
        <translation>¡Ni hablar!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pay them</source>
        <translation>Pagarles</translation>
    </message>
    <message>
        <source>Report them</source>
        <translation>Denunciarlos</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>No me interesa</translation>
    </message>
    <message>
        <source>Lets invest!</source>
        <translation>¡A invertir!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>¡Sí!</translation>
    </message>
    <message>
        <source>No!</source>
        <translation>¡No!</translation>
    </message>
    <message>
        <source>%1, you have been robbed!! half of your money is missing!!</source>
        <translation>%1, ¡¡te han robado!! ¡¡falta la mitad de tu dinero!!</translation>
    </message>
    <message>
        <source>%1, you have won the national lottery! you won the incredible amount of %2.</source>
        <translation>%1, ¡te ha tocado la lotería nacional! ganas la increíble cantidad de %2.</translation>
    </message>
    <message>
        <source>%1, your grandfather won the local bingo, %2 is now in your stable.</source>
        <translation>%1, tu abuelo ganó el bingo del pueblo, %2 ya está en tu establo.</translation>
    </message>
    <message>
        <source>%1, one of your cows is missing! %2, is gone!</source>
        <translation>%1, ¡falta una de tus vacas! ¡%2 ha desaparecido!</translation>
    </message>
    <message>
        <source>%1, the cow training camp have paid  off well, %2 is now a better cow.</source>
        <translation>%1, el campamento de entrenamiento ha valido la pena, %2 es ahora mejor vaca.</translation>
    </message>
    <message>
        <source>%1, your cow %2, is among the &quot;Best Cows Of The Month&quot; selected by Raz Uve Dazudize.</source>
        <translation>%1, tu vaca %2 está entre las «Mejores Vacas del Mes» elegidas por Raz Uve Dazudize.</translation>
    </message>
    <message>
        <source>as a reward you receive 25000.</source>
        <translation>como premio recibes 25.000.</translation>
    </message>
    <message>
        <source>%1, your cow %2, was in an interview by Raz Uve Dazudize. You get paid 15000 as a fee.</source>
        <translation>%1, tu vaca %2 salió en una entrevista de Raz Uve Dazudize. Te pagan 15.000 de caché.</translation>
    </message>
    <message>
        <source>%1, some punks have tipped over your cow %2 during the night. You spend 10000 on cow therapy.</source>
        <translation>%1, unos gamberros volcaron a tu vaca %2 por la noche. Te gastas 10.000 en terapia para vacas.</translation>
    </message>
    <message>
        <source>%1, your cow %2 was stand-in in a new Zelvina video, you get a fee of 14000 for it.</source>
        <translation>%1, tu vaca %2 fue doble en un nuevo vídeo de Zelvina, te pagan 14.000 por ello.</translation>
    </message>
    <message>
        <source>%1, your cow %2 has started dating one from Dravelads. This has made it more happy and improved it&apos;s racing form.</source>
        <translation>%1, tu vaca %2 ha empezado a salir con una de Dravelads. Eso la ha hecho más feliz y ha mejorado su forma.</translation>
    </message>
    <message>
        <source>%1, your cow %2 fell of the catwalk during a fashion show. This has made it&apos;s racing form worse.</source>
        <translation>%1, tu vaca %2 se cayó de la pasarela en un desfile de moda. Eso ha empeorado su forma.</translation>
    </message>
    <message>
        <source>%1, your cow trainer has been involved in a nasty drug scandal, you spend 15000 on hiring a new one.</source>
        <translation>%1, tu entrenador de vacas se ha visto metido en un feo escándalo de drogas; te gastas 15.000 en contratar otro.</translation>
    </message>
    <message>
        <source>%1, Raravived Radaviru has struck again, this time your cow, %2 was the victim of his &quot;sexual needs&quot;. This has made it&apos;s racing form worse.</source>
        <translation>%1, Raravived Radaviru ha vuelto a atacar; esta vez tu vaca %2 fue víctima de sus «necesidades sexuales». Eso ha empeorado su forma.</translation>
    </message>
    <message>
        <source>%1, you manage to sell your fine vintage milk from %2 at an auction. You earn %3.</source>
        <translation>%1, consigues vender en una subasta tu leche añeja de %2. Ganas %3.</translation>
    </message>
    <message>
        <source>%1, your cow %2 have been to a party at Krobny&apos;s place and the hangovers has made it&apos;s racing form worse.</source>
        <translation>%1, tu vaca %2 estuvo de fiesta en casa de Krobny y la resaca ha empeorado su forma.</translation>
    </message>
    <message>
        <source>%1, your cow %2 has been the victim of sexual harassment by an american singer. You sue him in court and earn %3.</source>
        <translation>%1, tu vaca %2 ha sido víctima de acoso sexual por un cantante americano. Lo demandas y ganas %3.</translation>
    </message>
    <message>
        <source>%1, you hosted a Zoruv Oroz concert in your stable, and earned %2</source>
        <translation>%1, organizaste un concierto de Zoruv Oroz en tu establo y ganaste %2</translation>
    </message>
    <message>
        <source>%1, your stableboy have become a rapstar, it will cost you 10000 to find and hire a new one.</source>
        <translation>%1, tu mozo de cuadra se ha hecho estrella del rap; buscar y contratar a otro te costará 10.000.</translation>
    </message>
    <message>
        <source>%1, your stableboy tried to become a rapstar but failed, but the music improved the mood of your cow.</source>
        <translation>%1, tu mozo de cuadra intentó ser estrella del rap y fracasó, pero la música mejoró el humor de tu vaca.</translation>
    </message>
    <message>
        <source>%1, your stableboy tried to become a rapstar but failed, but the music improved the mood of your cows.</source>
        <translation>%1, tu mozo de cuadra intentó ser estrella del rap y fracasó, pero la música mejoró el humor de tus vacas.</translation>
    </message>
    <message>
        <source>it is tax time!! all players, with more then 100000 pays 27 percent to the authorities.</source>
        <translation>¡¡Llega Hacienda!! todos los jugadores con más de 100.000 pagan un 27 por ciento.</translation>
    </message>
    <message>
        <source>%1, since you seem to be the poorest player, some kind old people have donated 30000 to you.</source>
        <translation>%1, como pareces el jugador más pobre, unos ancianos muy amables te han donado 30.000.</translation>
    </message>
    <message>
        <source>the authorities give all players who are kinda broke 6000 in social welfare.</source>
        <translation>el gobierno da 6000 de ayuda social a todos los jugadores que andan sin blanca.</translation>
    </message>
    <message>
        <source>nasty cow virus!! every player pays 4000 per cow unless they are broke.</source>
        <translation>¡¡virus vacuno!! cada jugador paga 4000 por vaca, salvo que esté sin blanca.</translation>
    </message>
    <message>
        <source>They&apos;re off!</source>
        <translation>¡Ya corren!</translation>
    </message>
    <message>
        <source>First quarter: %1 leads, then %2, then %3.</source>
        <translation>Primer cuarto: %1 en cabeza, luego %2, luego %3.</translation>
    </message>
    <message>
        <source>Half way: %1 leads, then %2, then %3.</source>
        <translation>Media carrera: %1 en cabeza, luego %2, luego %3.</translation>
    </message>
    <message>
        <source>Three quarters: %1 leads, then %2, then %3.</source>
        <translation>Tres cuartos: %1 en cabeza, luego %2, luego %3.</translation>
    </message>
    <message>
        <source>Finishing order:</source>
        <translation>Orden de llegada:</translation>
    </message>
    <message>
        <source>1st %1</source>
        <translation>1.º %1</translation>
    </message>
    <message>
        <source>2nd %1</source>
        <translation>2.º %1</translation>
    </message>
    <message>
        <source>3rd %1</source>
        <translation>3.º %1</translation>
    </message>
    <message>
        <source>4th %1</source>
        <translation>4.º %1</translation>
    </message>
    <message>
        <source>5th %1</source>
        <translation>5.º %1</translation>
    </message>
    <message>
        <source>6th %1</source>
        <translation>6.º %1</translation>
    </message>
    <message>
        <source>7th %1</source>
        <translation>7.º %1</translation>
    </message>
    <message>
        <source>8th %1</source>
        <translation>8.º %1</translation>
    </message>
    <message>
        <source>9th %1</source>
        <translation>9.º %1</translation>
    </message>
    <message>
        <source>10th %1</source>
        <translation>10.º %1</translation>
    </message>
    <message>
        <source>%1: file not found</source>
        <translation>%1: no se encuentra el archivo</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: no se puede escribir</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: permission denied</source>
        <translation>%1: no se puede leer: permiso denegado</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2</source>
        <translation>%1: no se puede abrir: %2</translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation>%1: no se puede crear: %2</translation>
    </message>
    <message>
        <source>%1: cannot be entered: %2</source>
        <translation>%1: no se puede entrar: %2</translation>
    </message>
    <message>
        <source>%1: is a loop of symbolic links</source>
        <translation>%1: es un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>%1: is a link to a file that does not exist (%2)</source>
        <translation>%1: es un enlace a un archivo que no existe (%2)</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file</source>
        <translation>%1: es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1: is a named pipe, not a file</source>
        <translation>%1: es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>%1: is a device, not a file</source>
        <translation>%1: es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>%1: is a socket, not a file</source>
        <translation>%1: es un socket, no un archivo</translation>
    </message>
    <message>
        <source>%1: is not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: is %2 bytes, expected at least %3</source>
        <translation>%1: tiene %2 bytes, se esperaban al menos %3</translation>
    </message>
    <message>
        <source>%1: is %2 bytes, more than the %3 bytes it may have</source>
        <translation>%1: tiene %2 bytes, más de los %3 bytes que puede tener</translation>
    </message>
    <message>
        <source>%1: could not be loaded nor moved aside, so it is not written over; move or remove it, then try again</source>
        <translation>%1: no se pudo cargar ni apartar, así que no se sobrescribe; muévelo o bórralo y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>%1: is damaged: it holds no game</source>
        <translation>%1: está dañado: no contiene ninguna partida</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the operation.</source>
        <translation>No hubo memoria suficiente para terminar la operación.</translation>
    </message>
    <message>
        <source>An unexpected error ended the operation.</source>
        <translation>Un error inesperado terminó la operación.</translation>
    </message>
    <message>
        <source>An unknown error ended the operation.</source>
        <translation>Un error desconocido terminó la operación.</translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: no se puede escribir: %2</translation>
    </message>
    <message>
        <source>%1: cannot set permissions: %2</source>
        <translation>%1: no se pueden fijar los permisos: %2</translation>
    </message>
    <message>
        <source>%1: cannot flush to disk: %2</source>
        <translation>%1: no se puede volcar al disco: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace: %2</source>
        <translation>%1: no se puede reemplazar: %2</translation>
    </message>
    <message>
        <source>%1: cannot create a temporary file in %2: %3</source>
        <translation>%1: no se puede crear un archivo temporal en %2: %3</translation>
    </message>
    <message>
        <source>%1: was written, but its folder could not be flushed to disk (%2); the new content may be lost if the power fails now</source>
        <translation>%1: se escribió, pero su carpeta no se pudo volcar al disco (%2); el contenido nuevo puede perderse si ahora se corta la luz</translation>
    </message>
    <message>
        <source>%1: is write-protected</source>
        <translation>%1: está protegido contra escritura</translation>
    </message>
    <message>
        <source>%1: is damaged: heat %2 of %3</source>
        <translation>%1: está dañado: manga %2 de %3</translation>
    </message>
    <message>
        <source>%1: slot %2 is damaged: %3 players</source>
        <translation>%1: la ranura %2 está dañada: %3 jugadores</translation>
    </message>
    <message>
        <source>%1: slot %2 is damaged: no human player</source>
        <translation>%1: la ranura %2 está dañada: ningún jugador humano</translation>
    </message>
    <message>
        <source>%1. It was moved aside as %2.</source>
        <translation>%1. Se apartó como %2.</translation>
    </message>
    <message>
        <source>%1. It could not be moved aside (%2), so the game will not write over it.</source>
        <translation>%1. No se pudo apartar (%2), así que el juego no la sobrescribirá.</translation>
    </message>
    <message>
        <source>%1. It is a link to %2, which the game does not move aside, so it will not write over it; remove the link to start afresh.</source>
        <translation>%1. Es un enlace a %2, que el juego no aparta, así que no lo sobrescribirá; borra el enlace para empezar de nuevo.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <translation>operación no permitida</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>cuota de disco excedida</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <source>no such file or directory</source>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>file exists</source>
        <translation>el archivo ya existe</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>device or resource busy</source>
        <translation>dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>Money after each heat</source>
        <translation>Dinero tras cada manga</translation>
    </message>
    <message>
        <source>Fortune after each heat</source>
        <translation>Fortuna tras cada manga</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Manga</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>No hay ninguna partida en curso.</translation>
    </message>
    <message>
        <source>Places in the last ten races</source>
        <translation>Puestos en las diez últimas carreras</translation>
    </message>
    <message>
        <source>Races ago</source>
        <translation>Carreras atrás</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>Aún no ha corrido.</translation>
    </message>
    <message>
        <source>Biggest single payout</source>
        <translation>Mayor pago</translation>
    </message>
    <message>
        <source>Longest odds that won</source>
        <translation>Cuota más alta ganadora</translation>
    </message>
    <message>
        <source>Best heat</source>
        <translation>Mejor manga</translation>
    </message>
    <message>
        <source>Worst heat</source>
        <translation>Peor manga</translation>
    </message>
    <message>
        <source>Most loyal backer</source>
        <translation>Apostador más fiel</translation>
    </message>
    <message>
        <source>Nothing was paid out.</source>
        <translation>No se pagó nada.</translation>
    </message>
    <message>
        <source>No bet won.</source>
        <translation>Ninguna apuesta ganó.</translation>
    </message>
    <message>
        <source>No heat was run.</source>
        <translation>No se corrió ninguna manga.</translation>
    </message>
    <message>
        <source>Nobody backed one cow twice.</source>
        <translation>Nadie apostó dos veces a la misma vaca.</translation>
    </message>
    <message>
        <source>1, 2</source>
        <translation>1, 2</translation>
    </message>
    <message>
        <source>owner&apos;s prize</source>
        <translation>premio del dueño</translation>
    </message>
    <message>
        <source>%1: %2 from %3 (%4) in heat %5</source>
        <translation>%1: %2 de %3 (%4) en la manga %5</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (%4) in heat %5</source>
        <translation>%1: %2 a %3 (%4) en la manga %5</translation>
    </message>
    <message>
        <source>%1: %2 in heat %3, paid by %4</source>
        <translation>%1: %2 en la manga %3, pagado por %4</translation>
    </message>
    <message>
        <source>%1: %2 in heat %3, backing %4</source>
        <translation>%1: %2 en la manga %3, apostando a %4</translation>
    </message>
    <message>
        <source>%1: %2 in heat %3</source>
        <translation>%1: %2 en la manga %3</translation>
    </message>
    <message>
        <source>%1 backed %2 in %3 heats (%4)</source>
        <translation>%1 apostó a %2 en %3 mangas (%4)</translation>
    </message>
    <message>
        <source>Since the game was loaded after heat %1.</source>
        <translation>Desde que se cargó la partida tras la manga %1.</translation>
    </message>
    <message>
        <source>The room code is six letters.</source>
        <translation>El código de sala tiene seis letras.</translation>
    </message>
    <message>
        <source>Only the host can save a game played across machines.</source>
        <translation>Solo el anfitrión puede guardar una partida en red.</translation>
    </message>
    <message>
        <source>Are you sure you want to hand %1&apos;s turn to the computer?</source>
        <translation>¿Seguro que quieres pasar el turno de %1 al ordenador?</translation>
    </message>
    <message>
        <source>Your turn was handed to the computer.</source>
        <translation>Tu turno ha pasado al ordenador.</translation>
    </message>
    <message>
        <source>The game stopped listening to the room: it sent one error after another.</source>
        <translation>El juego dejó de escuchar a la sala: envió un error tras otro.</translation>
    </message>
    <message>
        <source>The connection to the game is lost. The game tries to reach it again.</source>
        <translation>Se ha perdido la conexión con la partida. El juego intenta alcanzarla de nuevo.</translation>
    </message>
    <message>
        <source>The connection to the game is lost (%1). The game tries to reach it again.</source>
        <translation>Se ha perdido la conexión con la partida (%1). El juego intenta alcanzarla de nuevo.</translation>
    </message>
    <message>
        <source>The game cannot be reached (%1). Check the address; the game tries again.</source>
        <translation>No se puede alcanzar la partida (%1). Comprueba la dirección; el juego lo intenta de nuevo.</translation>
    </message>
    <message>
        <source>the room sent a message over 16 MB, more than a game takes</source>
        <translation>la sala envió un mensaje de más de 16 MB, más de lo que acepta una partida</translation>
    </message>
    <message>
        <source>The game cannot be hosted on port %1: another program may use it. Choose another port in the settings.</source>
        <translation>La partida no se puede alojar en el puerto %1: quizá otro programa lo usa. Elige otro puerto en los ajustes.</translation>
    </message>
    <message>
        <source>type the address of the game, such as 192.168.1.20:%1</source>
        <translation>escribe la dirección de la partida, por ejemplo 192.168.1.20:%1</translation>
    </message>
    <message>
        <source>an address holds no spaces</source>
        <translation>una dirección no lleva espacios</translation>
    </message>
    <message>
        <source>a game&apos;s address starts with ws:// or wss://</source>
        <translation>la dirección de una partida empieza por ws:// o wss://</translation>
    </message>
    <message>
        <source>an address with a path starts with ws:// or wss://</source>
        <translation>una dirección con ruta empieza por ws:// o wss://</translation>
    </message>
    <message>
        <source>the address&apos;s [ has no ]</source>
        <translation>al [ de la dirección le falta el ]</translation>
    </message>
    <message>
        <source>only a port may follow the address</source>
        <translation>tras la dirección solo puede ir un puerto</translation>
    </message>
    <message>
        <source>the address in [ ] is no IPv6 address</source>
        <translation>la dirección entre [ ] no es una dirección IPv6</translation>
    </message>
    <message>
        <source>the port after the : is missing</source>
        <translation>falta el puerto tras los :</translation>
    </message>
    <message>
        <source>the address needs a computer&apos;s name or number before the port</source>
        <translation>la dirección necesita el nombre o el número de un equipo antes del puerto</translation>
    </message>
    <message>
        <source>the port is a number from 1 to 65535</source>
        <translation>el puerto es un número de 1 a 65535</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>- Quit and save -</source>
        <translation>- Guardar y salir -</translation>
    </message>
    <message>
        <source>Quit and don&apos;t save</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Quit season and go to main menu</source>
        <translation>Abandonar temporada e ir al menú</translation>
    </message>
    <message>
        <source>Enter save game name:</source>
        <translation>Nombre de la partida:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation>Guardar y seguir</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>- Settings -</source>
        <translation>- Ajustes -</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Volumen de efectos</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de música</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Use 3d race engine</source>
        <translation>Usar carreras en 3D</translation>
    </message>
    <message>
        <source>Race start sequence</source>
        <translation>Secuencia de salida</translation>
    </message>
    <message>
        <source>&quot;Pass to &lt;name&gt;&quot; before each player&apos;s bets</source>
        <translation>«Pasa a &lt;nombre&gt;» antes de apostar</translation>
    </message>
    <message>
        <source>Sounds of the races, the events and the news</source>
        <translation>Sonidos de las carreras, los sucesos y las noticias</translation>
    </message>
    <message>
        <source>The intro music and the tunes</source>
        <translation>La música de la introducción y las melodías</translation>
    </message>
    <message>
        <source>Off: the 2D race starts with the start signal, without the countdown</source>
        <translation>Desactivado: la carrera 2D empieza con la señal de salida, sin cuenta atrás</translation>
    </message>
    <message>
        <source>Before each human player&apos;s turn, a message says whose turn it is, so the others can look away</source>
        <translation>Antes del turno de cada jugador humano, un mensaje dice a quién le toca, para que los demás puedan mirar a otro lado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>The language the system is set to</source>
        <translation>El idioma configurado en el sistema</translation>
    </message>
    <message>
        <source>Colour-blind-safe lane colours</source>
        <translation>Colores de calle para daltónicos</translation>
    </message>
    <message>
        <source>The lanes&apos; saddle cloths in colours told apart with red-green colour blindness too</source>
        <translation>Las mantillas de las calles en colores que se distinguen también con daltonismo rojo-verde</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamaño letra</translation>
    </message>
    <message>
        <source>The pages and dialogs with their text at %1 percent</source>
        <translation>Las páginas y diálogos con el texto al %1 por ciento</translation>
    </message>
    <message>
        <source>Race pace</source>
        <translation>Ritmo de carrera</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast (2x)</source>
        <translation>Rápido (2x)</translation>
    </message>
    <message>
        <source>Result only</source>
        <translation>Solo resultado</translation>
    </message>
    <message>
        <source>The cows run at their own pace</source>
        <translation>Las vacas corren a su propio ritmo</translation>
    </message>
    <message>
        <source>The race runs twice as fast</source>
        <translation>La carrera va el doble de rápido</translation>
    </message>
    <message>
        <source>No race window: the results come straight after the conditions</source>
        <translation>Sin ventana de carrera: los resultados llegan justo después del estado</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Puerto de red</translation>
    </message>
</context>
<context>
    <name>Sim</name>
    <message>
        <source>Plays whole seasons of Pastura 3 headless and reports its balance</source>
        <translation>Juega temporadas enteras de Pastura 3 sin ventanas e informa de su equilibrio</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>seasons to play</source>
        <translation>temporadas que jugar</translation>
    </message>
    <message>
        <source>seed of the run; season i plays from a seed made of it and i</source>
        <translation>semilla de la ejecución; la temporada i juega con una semilla hecha de ella y de i</translation>
    </message>
    <message>
        <source>worker threads (default: every core)</source>
        <translation>hilos de trabajo (por defecto: todos los núcleos)</translation>
    </message>
    <message>
        <source>heats a season</source>
        <translation>mangas por temporada</translation>
    </message>
    <message>
        <source>computer players beside the four human bettors</source>
        <translation>jugadores del ordenador además de los cuatro apostantes humanos</translation>
    </message>
    <message>
        <source>players start without a free cow</source>
        <translation>los jugadores empiezan sin vaca regalada</translation>
    </message>
    <message>
        <source>write the figures as CSV to this file</source>
        <translation>escribe las cifras en CSV en este archivo</translation>
    </message>
    <message>
        <source>file name stem of the charts (.svg and .png)</source>
        <translation>raíz del nombre de los gráficos (.svg y .png)</translation>
    </message>
    <message>
        <source>draw no charts</source>
        <translation>no dibuja gráficos</translation>
    </message>
    <message>
        <source>no progress bar</source>
        <translation>sin barra de progreso</translation>
    </message>
    <message>
        <source>%llu seasons in %.2f s on %u thread(s): %.0f seasons/s (seed %u)
</source>
        <translation>%llu temporadas en %.2f s con %u hilo(s): %.0f temporadas/s (semilla %u)
</translation>
    </message>
    <message>
        <source>: cannot be written</source>
        <translation>: no se puede escribir</translation>
    </message>
    <message>
        <source>figures: %s
</source>
        <translation>cifras: %s
</translation>
    </message>
    <message>
        <source>chart: %s
</source>
        <translation>gráfico: %s
</translation>
    </message>
    <message>
        <source>[%s%s] %3.0f%% %llu/%llu seasons, %.0f/s </source>
        <translation>[%s%s] %3.0f%% %llu/%llu temporadas, %.0f/s </translation>
    </message>
</context>
<context>
    <name>SimChart</name>
    <message>
        <source>Return per unit staked, by odds band</source>
        <translation>Retorno por unidad apostada, por tramo de cuota</translation>
    </message>
    <message>
        <source>paid back per 1 staked</source>
        <translation>devuelto por cada 1 apostado</translation>
    </message>
    <message>
        <source>even money</source>
        <translation>dinero recuperado</translation>
    </message>
    <message>
        <source>How often each skill wins, places and comes last</source>
        <translation>Cuántas veces gana cada nivel, entra entre las tres primeras y llega última</translation>
    </message>
    <message>
        <source>% of its races</source>
        <translation>% de sus carreras</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>ganadas</translation>
    </message>
    <message>
        <source>first three</source>
        <translation>tres primeras</translation>
    </message>
    <message>
        <source>last</source>
        <translation>últimas</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>Money at the end of a season</source>
        <translation>Dinero al final de una temporada</translation>
    </message>
    <message>
        <source>mean money</source>
        <translation>dinero medio</translation>
    </message>
    <message>
        <source>mean at the end</source>
        <translation>media al final</translation>
    </message>
    <message>
        <source>a human&apos;s start money</source>
        <translation>dinero inicial de un humano</translation>
    </message>
</context>
<context>
    <name>SimReport</name>
    <message>
        <source>favourite</source>
        <translation>favorita</translation>
    </message>
    <message>
        <source>longest odds</source>
        <translation>cuota más alta</translation>
    </message>
    <message>
        <source>random lane</source>
        <translation>calle al azar</translation>
    </message>
    <message>
        <source>no bets</source>
        <translation>sin apuestas</translation>
    </message>
    <message>
        <source>win</source>
        <translation>ganador</translation>
    </message>
    <message>
        <source>place</source>
        <translation>colocado</translation>
    </message>
    <message>
        <source>one-two</source>
        <translation>gemela</translation>
    </message>
    <message>
        <source>%1 seasons, %2 heats</source>
        <translation>%1 temporadas, %2 mangas</translation>
    </message>
    <message>
        <source>Return per unit staked (1.000 = even; house edge = 1 - return), by odds band</source>
        <translation>Retorno por unidad apostada (1.000 = equilibrio; ventaja de la casa = 1 - retorno), por tramo de cuota</translation>
    </message>
    <message>
        <source>odds</source>
        <translation>cuota</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>acierto</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>ventaja</translation>
    </message>
    <message>
        <source>Skill at the start of the race: how often it wins, places (first three), comes last</source>
        <translation>Nivel al empezar la carrera: cuántas veces gana, se coloca (tres primeras), llega última</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>salidas</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>ganadas</translation>
    </message>
    <message>
        <source>places</source>
        <translation>podios</translation>
    </message>
    <message>
        <source>last</source>
        <translation>últimas</translation>
    </message>
    <message>
        <source>Money at the end of the season (human bettors stake %1 on a win bet a heat)</source>
        <translation>Dinero al final de la temporada (los apostadores humanos ponen %1 a ganador en cada manga)</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jugador</translation>
    </message>
    <message>
        <source>count</source>
        <translation>número</translation>
    </message>
    <message>
        <source>mean start</source>
        <translation>media inicio</translation>
    </message>
    <message>
        <source>mean end</source>
        <translation>media final</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>quiebra</translation>
    </message>
    <message>
        <source>computers</source>
        <translation>ordenadores</translation>
    </message>
</context>
<context>
    <name>StuffToKnowPage</name>
    <message>
        <source>The advantages of owning a cow:</source>
        <translation>Las ventajas de tener una vaca:</translation>
    </message>
    <message>
        <source>You will win money when your cow is among the three first in a race heat.</source>
        <translation>Ganas dinero cuando tu vaca queda entre las tres primeras de una manga.</translation>
    </message>
    <message>
        <source>(Win = 20000, Second = 13000, Third = 7000) Note: Sometimes these are doubled </source>
        <translation>(Primera = 20000, Segunda = 13000, Tercera = 7000) Nota: a veces se doblan </translation>
    </message>
    <message>
        <source>(double up heat).</source>
        <translation>(manga doble).</translation>
    </message>
    <message>
        <source>You will also be able to see the condition of cows you own before you start betting.</source>
        <translation>Además, verás el estado de tus vacas antes de empezar a apostar.</translation>
    </message>
    <message>
        <source>These are the possible cow conditions:</source>
        <translation>Estos son los posibles estados de una vaca:</translation>
    </message>
    <message>
        <source>Top form</source>
        <translation>En plena forma</translation>
    </message>
    <message>
        <source>Got a read mooohve on</source>
        <translation>Va a toda muuuuecha</translation>
    </message>
    <message>
        <source>This cow must be send from hell</source>
        <translation>Esta vaca viene del infierno</translation>
    </message>
    <message>
        <source>Totaly stoned</source>
        <translation>Totalmente colocada</translation>
    </message>
    <message>
        <source>Going to the butcher</source>
        <translation>Camino del matadero</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Normalita</translation>
    </message>
    <message>
        <source>Mental Hangover</source>
        <translation>Resaca mental</translation>
    </message>
    <message>
        <source>Looks sick</source>
        <translation>Parece enferma</translation>
    </message>
    <message>
        <source>Need a miracle to win</source>
        <translation>Necesita un milagro para ganar</translation>
    </message>
    <message>
        <source>Betting:</source>
        <translation>Apuestas:</translation>
    </message>
    <message>
        <source>There are three types of bets:</source>
        <translation>Hay tres tipos de apuesta:</translation>
    </message>
    <message>
        <source>place - cow must be first, second or third</source>
        <translation>colocado - la vaca debe quedar primera, segunda o tercera</translation>
    </message>
    <message>
        <source>win - cow must win</source>
        <translation>ganador - la vaca debe ganar</translation>
    </message>
    <message>
        <source>1, 2 - first cow you choose must win and second cow must be second</source>
        <translation>1, 2 - la primera vaca elegida debe ganar y la segunda quedar segunda</translation>
    </message>
    <message>
        <source>For each bet type there is a limit of how much you can bet:</source>
        <translation>Cada tipo de apuesta tiene un límite:</translation>
    </message>
    <message>
        <source>place=150000, win=150000, 1,2=50000</source>
        <translation>colocado=150000, ganador=150000, 1,2=50000</translation>
    </message>
    <message>
        <source>How the bets pay:</source>
        <translation>Lo que pagan las apuestas:</translation>
    </message>
    <message>
        <source>The stake is taken when you bet. A bet that comes in pays you back:</source>
        <translation>La apuesta se cobra al apostar. Una apuesta acertada te paga:</translation>
    </message>
    <message>
        <source>win - the stake times the odds.</source>
        <translation>ganador - la apuesta por la cuota.</translation>
    </message>
    <message>
        <source>      1000 on a cow at 4.00 that wins pays 4000.</source>
        <translation>      1000 a una vaca a 4,00 que gana pagan 4000.</translation>
    </message>
    <message>
        <source>place - the stake times 70% of the odds; at odds of 1.50 or less, 1.1 times the stake.</source>
        <translation>colocado - la apuesta por el 70 % de la cuota; con cuota de 1,50 o menos, 1,1 veces la apuesta.</translation>
    </message>
    <message>
        <source>      1000 on a cow at 4.00 that comes third pays 2800; at 1.40 it pays 1100.</source>
        <translation>      1000 a una vaca a 4,00 que queda tercera pagan 2800; a 1,40 pagan 1100.</translation>
    </message>
    <message>
        <source>1, 2 - the stake times twice the sum of both cows&apos; odds.</source>
        <translation>1, 2 - la apuesta por el doble de la suma de ambas cuotas.</translation>
    </message>
    <message>
        <source>      1000 on a cow at 2.00 to win and one at 5.00 to come second pays 14000.</source>
        <translation>      1000 a una ganadora a 2,00 y una segunda a 5,00 pagan 14000.</translation>
    </message>
    <message>
        <source>A bet that does not come in is lost.</source>
        <translation>Una apuesta fallida se pierde.</translation>
    </message>
    <message>
        <source>How the odds come about:</source>
        <translation>De dónde salen las cuotas:</translation>
    </message>
    <message>
        <source>Every cow has a skill. Its odds for a heat are drawn from a range set by that skill:</source>
        <translation>Cada vaca tiene una habilidad. Su cuota en una manga se sortea en un intervalo que marca esa habilidad:</translation>
    </message>
    <message>
        <source>the best cows run at about 1.2 to 2.6, the weakest at about 12 to 44.</source>
        <translation>las mejores vacas corren a 1,2 a 2,6, las más flojas a 12 a 44.</translation>
    </message>
    <message>
        <source>The odds know nothing of the cow&apos;s condition on the day: only owners see it before</source>
        <translation>Las cuotas no saben nada del estado de la vaca ese día: solo los dueños lo ven antes</translation>
    </message>
    <message>
        <source>betting, and a tip (3000) tells you something about the heat.</source>
        <translation>de apostar, y una pista (3000) te cuenta algo de la manga.</translation>
    </message>
    <message>
        <source>Event offers:</source>
        <translation>Ofertas:</translation>
    </message>
    <message>
        <source>Before a human player bets, someone may come with an offer: a medicine, a bribe,</source>
        <translation>Antes de que apueste un jugador humano, puede llegar alguien con una oferta: un medicamento, un soborno,</translation>
    </message>
    <message>
        <source>an investment and more. Take it or leave it; what it brings is only known after.</source>
        <translation>una inversión y más. Tómala o déjala; lo que trae solo se sabe después.</translation>
    </message>
    <message>
        <source>For an investment you type the amount: at least 1 and no more than your money.</source>
        <translation>Para una inversión escribes el importe: al menos 1 y no más de tu dinero.</translation>
    </message>
    <message>
        <source>Between heats the news can bring money, take it, or change your cows&apos; form.</source>
        <translation>Entre mangas, las noticias pueden traer dinero, quitarlo o cambiar la forma de tus vacas.</translation>
    </message>
    <message>
        <source>The cow market:</source>
        <translation>El mercado de vacas:</translation>
    </message>
    <message>
        <source>&quot;Buy/sell cow stocks&quot; on the game menu: choose a player, then a cow, then Buy or Sell.</source>
        <translation>«Comprar/vender vacas» en el menú de juego: elige un jugador, luego una vaca, y luego Comprar o Vender.</translation>
    </message>
    <message>
        <source>You buy a cow at its listed value and sell it back for that value less 1000</source>
        <translation>Compras una vaca por su valor de lista y la vendes por ese valor menos 1000</translation>
    </message>
    <message>
        <source>(a cow worth 5000 brings 4000). A cow you own counts in your fortune at its value</source>
        <translation>(una vaca que vale 5000 te da 4000). Una vaca tuya cuenta en tu fortuna por su valor</translation>
    </message>
    <message>
        <source>and earns you prize money when it finishes among the first three.</source>
        <translation>y te da premios cuando queda entre las tres primeras.</translation>
    </message>
    <message>
        <source>The computer players trade after every heat but the last.</source>
        <translation>Los jugadores del ordenador comercian tras cada manga menos la última.</translation>
    </message>
    <message>
        <source>Keys (F1 shows them anywhere):</source>
        <translation>Teclas (F1 las muestra en todas partes):</translation>
    </message>
    <message>
        <source>- Stuff to know -</source>
        <translation>- Cosas que saber -</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>TopTenPage</name>
    <message>
        <source>- Top 10 cows - </source>
        <translation>- Las 10 mejores vacas - </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
