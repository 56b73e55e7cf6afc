<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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

Wetten, Züchten und Prahlen auf grünen Weiden.

Spielidee, Code, Bilder und Klänge:
das Pastura-Team

Dank an alle, die je eine Kuh angebrüllt haben,
die einfach nicht laufen wollte.

Einen Fehler gefunden oder eine Kuh mit Groll?
Sag es uns im Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>- About -</source>
        <translation>- Über -</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>build: 25102001</source>
        <translation>Build: 25102001</translation>
    </message>
    <message>
        <source>seed: %1</source>
        <translation>Startwert: %1</translation>
    </message>
    <message>
        <source>seed: from the clock</source>
        <translation>Startwert: von der Uhr</translation>
    </message>
</context>
<context>
    <name>BetPage</name>
    <message>
        <source>Available Bets:</source>
        <translation>Wetten:</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>1, 2</source>
        <translation>1, 2</translation>
    </message>
    <message>
        <source>Cow num.</source>
        <translation>Kuh Nr.</translation>
    </message>
    <message>
        <source>Bet amount</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Press Enter to move on.</source>
        <translation>Mit Enter geht es weiter.</translation>
    </message>
    <message>
        <source>pays %1 if it places</source>
        <translation>zahlt %1 bei Platz 1 bis 3</translation>
    </message>
    <message>
        <source>pays %1 if it wins</source>
        <translation>zahlt %1 bei Sieg</translation>
    </message>
    <message>
        <source>pays %1 if they finish 1, 2</source>
        <translation>zahlt %1 bei Einlauf 1, 2</translation>
    </message>
    <message>
        <source>You can click your own cows to view their condition.</source>
        <translation>Klick auf deine eigenen Kühe zeigt ihre Verfassung.</translation>
    </message>
    <message>
        <source>View stats and odds page</source>
        <translation>Statistik und Quoten</translation>
    </message>
    <message>
        <source>View cows last results page</source>
        <translation>Letzte Ergebnisse der Kühe</translation>
    </message>
    <message>
        <source>By a race tip (3000)</source>
        <translation>Renntipp kaufen (3000)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Hand turn to computer</source>
        <translation>Zug an den Computer geben</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <translation>Warten auf %1</translation>
    </message>
    <message>
        <source>%1 is placing bets…</source>
        <translation>%1 setzt gerade…</translation>
    </message>
</context>
<context>
    <name>ChatPanel</name>
    <message>
        <source>Say something and press Enter</source>
        <translation>Etwas sagen und Enter drücken</translation>
    </message>
    <message>
        <source>%1 joined.</source>
        <translation>%1 ist dazugekommen.</translation>
    </message>
    <message>
        <source>%1 left.</source>
        <translation>%1 ist gegangen.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ist zurück.</translation>
    </message>
    <message>
        <source>Watcher</source>
        <translation>Zuschauer</translation>
    </message>
</context>
<context>
    <name>ConditionsPage</name>
    <message>
        <source>Bets made</source>
        <translation>Abgegebene Wetten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cow conditions and form</source>
        <translation>Zustand und Form der Kühe</translation>
    </message>
</context>
<context>
    <name>ControlDescription</name>
    <message>
        <source>Runs the race</source>
        <translation>Startet das Rennen</translation>
    </message>
    <message>
        <source>Goes on to the high scores</source>
        <translation>Weiter zur Bestenliste</translation>
    </message>
    <message>
        <source>Runs the autoruns</source>
        <translation>Startet die Autoläufe</translation>
    </message>
    <message>
        <source>Back to the in-game menu</source>
        <translation>Zurück zum Spielmenü</translation>
    </message>
    <message>
        <source>Closes the market news and goes on to the in-game menu</source>
        <translation>Schließt die Marktnachrichten und geht weiter zum Spielmenü</translation>
    </message>
    <message>
        <source>Leaves the results</source>
        <translation>Verlässt die Ergebnisse</translation>
    </message>
    <message>
        <source>Pick a player: Enter or a click chooses them</source>
        <translation>Wähle einen Spieler: Eingabetaste oder Klick wählt ihn</translation>
    </message>
    <message>
        <source>Type the cow&apos;s number for the bet</source>
        <translation>Gib die Nummer der Kuh für die Wette ein</translation>
    </message>
    <message>
        <source>Type how many autoruns to run, up to 999</source>
        <translation>Gib ein, wie viele Autoläufe laufen sollen, bis 999</translation>
    </message>
    <message>
        <source>Type the stake of the bet</source>
        <translation>Gib den Einsatz der Wette ein</translation>
    </message>
    <message>
        <source>Type the number of the second cow of a one-two bet</source>
        <translation>Gib die Nummer der zweiten Kuh einer Einlaufwette ein</translation>
    </message>
    <message>
        <source>Shows a player&apos;s money, cows and season so far</source>
        <translation>Zeigt Geld, Kühe und bisherige Saison eines Spielers</translation>
    </message>
    <message>
        <source>Back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>Shows who made the game</source>
        <translation>Zeigt, wer das Spiel gemacht hat</translation>
    </message>
    <message>
        <source>Runs the autoruns, race after race, without showing them</source>
        <translation>Lässt die Autoläufe Rennen für Rennen laufen, ohne sie zu zeigen</translation>
    </message>
    <message>
        <source>Runs races without players to build up the cows&apos; statistics</source>
        <translation>Lässt Rennen ohne Spieler laufen, um die Statistik der Kühe aufzubauen</translation>
    </message>
    <message>
        <source>Buys a tip on the heat for the price shown</source>
        <translation>Kauft einen Tipp für den Lauf zum angezeigten Preis</translation>
    </message>
    <message>
        <source>Puts the bet away without placing it</source>
        <translation>Verwirft die Wette, ohne sie zu setzen</translation>
    </message>
    <message>
        <source>Ends your turn: the next player bets, or the race begins</source>
        <translation>Beendet deinen Zug: Der nächste Spieler wettet, oder das Rennen beginnt</translation>
    </message>
    <message>
        <source>Places the bet as typed</source>
        <translation>Setzt die Wette wie eingegeben</translation>
    </message>
    <message>
        <source>Shows the cows&apos; last results</source>
        <translation>Zeigt die letzten Ergebnisse der Kühe</translation>
    </message>
    <message>
        <source>Shows the cows&apos; statistics and odds</source>
        <translation>Zeigt Statistik und Quoten der Kühe</translation>
    </message>
    <message>
        <source>Buys the chosen cow at its price</source>
        <translation>Kauft die gewählte Kuh zu ihrem Preis</translation>
    </message>
    <message>
        <source>Chooses another player to buy or sell for</source>
        <translation>Wählt einen anderen Spieler, für den gekauft oder verkauft wird</translation>
    </message>
    <message>
        <source>Leaves the cow market</source>
        <translation>Verlässt den Kuhmarkt</translation>
    </message>
    <message>
        <source>Opens the cow market to buy and sell cows</source>
        <translation>Öffnet den Kuhmarkt zum Kaufen und Verkaufen von Kühen</translation>
    </message>
    <message>
        <source>The heat&apos;s runners: lane, cow, odds and form, a row each</source>
        <translation>Die Starter des Laufs: Bahn, Kuh, Quote und Form, je eine Zeile</translation>
    </message>
    <message>
        <source>Empties the high-score table, after asking</source>
        <translation>Leert die Bestenliste, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Empties every save slot, after asking</source>
        <translation>Leert jeden Speicherplatz, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Renames the cows and gives them fresh statistics and skills</source>
        <translation>Benennt die Kühe um und gibt ihnen neue Statistik und Fähigkeiten</translation>
    </message>
    <message>
        <source>Goes on with the game that was left last</source>
        <translation>Setzt das zuletzt verlassene Spiel fort</translation>
    </message>
    <message>
        <source>The cows&apos; names: choose one to rename it</source>
        <translation>Die Namen der Kühe: Wähle einen zum Umbenennen</translation>
    </message>
    <message>
        <source>Back to the results</source>
        <translation>Zurück zu den Ergebnissen</translation>
    </message>
    <message>
        <source>Opens the cow-name editor</source>
        <translation>Öffnet den Editor für Kuhnamen</translation>
    </message>
    <message>
        <source>Silences the sound effects</source>
        <translation>Schaltet die Klangeffekte stumm</translation>
    </message>
    <message>
        <source>Gives the answer typed</source>
        <translation>Gibt die eingegebene Antwort</translation>
    </message>
    <message>
        <source>Type your answer</source>
        <translation>Gib deine Antwort ein</translation>
    </message>
    <message>
        <source>What the offer says</source>
        <translation>Was das Angebot sagt</translation>
    </message>
    <message>
        <source>Turns the offer down</source>
        <translation>Lehnt das Angebot ab</translation>
    </message>
    <message>
        <source>Takes the offer</source>
        <translation>Nimmt das Angebot an</translation>
    </message>
    <message>
        <source>Gives this answer to the offer</source>
        <translation>Gibt diese Antwort auf das Angebot</translation>
    </message>
    <message>
        <source>The news</source>
        <translation>Die Nachrichten</translation>
    </message>
    <message>
        <source>Closes the news</source>
        <translation>Schließt die Nachrichten</translation>
    </message>
    <message>
        <source>The final standings of the season</source>
        <translation>Der Endstand der Saison</translation>
    </message>
    <message>
        <source>Prepares the intro music and goes on</source>
        <translation>Bereitet die Intromusik vor und geht weiter</translation>
    </message>
    <message>
        <source>Shows the game on the whole screen or in a window</source>
        <translation>Zeigt das Spiel auf dem ganzen Bildschirm oder in einem Fenster</translation>
    </message>
    <message>
        <source>How many heats the season has</source>
        <translation>Wie viele Läufe die Saison hat</translation>
    </message>
    <message>
        <source>Renames the cows and keeps their statistics</source>
        <translation>Benennt die Kühe um und behält ihre Statistik</translation>
    </message>
    <message>
        <source>Loads the game in save slot #</source>
        <translation>Lädt das Spiel aus Speicherplatz #</translation>
    </message>
    <message>
        <source>Back to the main menu without loading</source>
        <translation>Zurück zum Hauptmenü, ohne zu laden</translation>
    </message>
    <message>
        <source>Loads a saved game</source>
        <translation>Lädt einen Spielstand</translation>
    </message>
    <message>
        <source>Loads cow names from a file</source>
        <translation>Lädt Kuhnamen aus einer Datei</translation>
    </message>
    <message>
        <source>Starts the next heat: the bets come first</source>
        <translation>Startet den nächsten Lauf: Zuerst kommen die Wetten</translation>
    </message>
    <message>
        <source>Silences the music</source>
        <translation>Schaltet die Musik stumm</translation>
    </message>
    <message>
        <source>Type the new name of the chosen cow</source>
        <translation>Gib den neuen Namen der gewählten Kuh ein</translation>
    </message>
    <message>
        <source>Answers no</source>
        <translation>Antwortet nein</translation>
    </message>
    <message>
        <source>Closes the message</source>
        <translation>Schließt die Meldung</translation>
    </message>
    <message>
        <source>Shows the options: autoruns, names, clearing the records</source>
        <translation>Zeigt die Optionen: Autoläufe, Namen, Löschen der Daten</translation>
    </message>
    <message>
        <source>The players&apos; standings: money and cows</source>
        <translation>Der Stand der Spieler: Geld und Kühe</translation>
    </message>
    <message>
        <source>Shows the photo finish of place #</source>
        <translation>Zeigt das Zielfoto von Platz #</translation>
    </message>
    <message>
        <source>Player # is played by the computer</source>
        <translation>Spieler # wird vom Computer gespielt</translation>
    </message>
    <message>
        <source>Player # is played by a person at this screen</source>
        <translation>Spieler # wird von einer Person an diesem Bildschirm gespielt</translation>
    </message>
    <message>
        <source>Player # does not play</source>
        <translation>Spieler # spielt nicht mit</translation>
    </message>
    <message>
        <source>Type the name of player #</source>
        <translation>Gib den Namen von Spieler # ein</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Ends the game without saving, after asking</source>
        <translation>Beendet das Spiel ohne Speichern, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Ends the season and goes to the main menu, after asking</source>
        <translation>Beendet die Saison und geht zum Hauptmenü, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Each player starts the season owning a cow drawn at random</source>
        <translation>Jeder Spieler beginnt die Saison mit einer zufällig gezogenen Kuh</translation>
    </message>
    <message>
        <source>Gives the chosen cow the name typed</source>
        <translation>Gibt der gewählten Kuh den eingegebenen Namen</translation>
    </message>
    <message>
        <source>Keeps the names and leaves the editor</source>
        <translation>Behält die Namen und verlässt den Editor</translation>
    </message>
    <message>
        <source>Shows the heat&apos;s race again</source>
        <translation>Zeigt das Rennen des Laufs noch einmal</translation>
    </message>
    <message>
        <source>Clears every cow&apos;s statistics and draws new skills, after asking</source>
        <translation>Löscht die Statistik aller Kühe und lost neue Fähigkeiten aus, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Gives the cows their original names back, after asking</source>
        <translation>Gibt den Kühen ihre ursprünglichen Namen zurück, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>What came of your answer</source>
        <translation>Was aus deiner Antwort wurde</translation>
    </message>
    <message>
        <source>Closes the offer</source>
        <translation>Schließt das Angebot</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>The rules and hints of the game</source>
        <translation>Die Regeln und Tipps des Spiels</translation>
    </message>
    <message>
        <source>Saves the game and ends it</source>
        <translation>Speichert das Spiel und beendet es</translation>
    </message>
    <message>
        <source>Saves the game in slot #</source>
        <translation>Speichert das Spiel in Speicherplatz #</translation>
    </message>
    <message>
        <source>Back to the in-game menu without saving</source>
        <translation>Zurück zum Spielmenü, ohne zu speichern</translation>
    </message>
    <message>
        <source>Saves the game and goes on playing</source>
        <translation>Speichert das Spiel und spielt weiter</translation>
    </message>
    <message>
        <source>Type a name for the saved game</source>
        <translation>Gib einen Namen für den Spielstand ein</translation>
    </message>
    <message>
        <source>Back without saving</source>
        <translation>Zurück, ohne zu speichern</translation>
    </message>
    <message>
        <source>Saves the game under the name typed</source>
        <translation>Speichert das Spiel unter dem eingegebenen Namen</translation>
    </message>
    <message>
        <source>Saves the cow names to a file</source>
        <translation>Speichert die Kuhnamen in einer Datei</translation>
    </message>
    <message>
        <source>Sells the chosen cow</source>
        <translation>Verkauft die gewählte Kuh</translation>
    </message>
    <message>
        <source>Sound, screen and race settings</source>
        <translation>Einstellungen für Klang, Bildschirm und Rennen</translation>
    </message>
    <message>
        <source>Goes straight to the menu, without the 3D intro</source>
        <translation>Geht direkt zum Menü, ohne das 3D-Intro</translation>
    </message>
    <message>
        <source>Starts the race</source>
        <translation>Startet das Rennen</translation>
    </message>
    <message>
        <source>Starts the season with these players</source>
        <translation>Startet die Saison mit diesen Spielern</translation>
    </message>
    <message>
        <source>Sets up a new season</source>
        <translation>Richtet eine neue Saison ein</translation>
    </message>
    <message>
        <source>Takes the cow chosen</source>
        <translation>Nimmt die gewählte Kuh</translation>
    </message>
    <message>
        <source>The cows you may take: choose one</source>
        <translation>Die Kühe, die du nehmen darfst: Wähle eine</translation>
    </message>
    <message>
        <source>The cows on the market and their prices</source>
        <translation>Die Kühe auf dem Markt und ihre Preise</translation>
    </message>
    <message>
        <source>Shows the credits</source>
        <translation>Zeigt die Mitwirkenden</translation>
    </message>
    <message>
        <source>Shows the heats&apos; races in 3D</source>
        <translation>Zeigt die Rennen der Läufe in 3D</translation>
    </message>
    <message>
        <source>Shows every cow&apos;s statistics</source>
        <translation>Zeigt die Statistik aller Kühe</translation>
    </message>
    <message>
        <source>Shows the high-score table</source>
        <translation>Zeigt die Bestenliste</translation>
    </message>
    <message>
        <source>Shows the 3D intro</source>
        <translation>Zeigt das 3D-Intro</translation>
    </message>
    <message>
        <source>Shows the results of the last heat</source>
        <translation>Zeigt die Ergebnisse des letzten Laufs</translation>
    </message>
    <message>
        <source>Shows the ten best cows</source>
        <translation>Zeigt die zehn besten Kühe</translation>
    </message>
    <message>
        <source>What each player won in the heat</source>
        <translation>Was jeder Spieler im Lauf gewonnen hat</translation>
    </message>
    <message>
        <source>Answers yes</source>
        <translation>Antwortet ja</translation>
    </message>
    <message>
        <source>Shows every page and dialog in this language at once</source>
        <translation>Zeigt jede Seite und jeden Dialog sofort in dieser Sprache</translation>
    </message>
    <message>
        <source>Every cow, a row each: the chart beside shows the chosen cow&apos;s form</source>
        <translation>Jede Kuh in einer Zeile: Das Diagramm daneben zeigt die Form der gewählten Kuh</translation>
    </message>
    <message>
        <source>Type the address of the game: host:port, or a ws:// or wss:// address</source>
        <translation>Die Adresse des Spiels eingeben: Rechner:Port oder eine ws://- oder wss://-Adresse</translation>
    </message>
    <message>
        <source>Type a line for everyone in the game and press Enter</source>
        <translation>Eine Zeile für alle im Spiel eingeben und Enter drücken</translation>
    </message>
    <message>
        <source>Connects to the game at the address typed</source>
        <translation>Verbindet mit dem Spiel unter der eingegebenen Adresse</translation>
    </message>
    <message>
        <source>Games found on your network: choose one to join it</source>
        <translation>Spiele in deinem Netzwerk: eines wählen, um beizutreten</translation>
    </message>
    <message>
        <source>Lets the computer play this player&apos;s turn</source>
        <translation>Lässt den Computer den Zug dieses Spielers spielen</translation>
    </message>
    <message>
        <source>Sets up a new season that players join from their own computers</source>
        <translation>Richtet eine neue Saison ein, der Spieler von ihren eigenen Computern beitreten</translation>
    </message>
    <message>
        <source>Starts the game once every open seat is taken</source>
        <translation>Startet das Spiel, sobald jeder offene Platz besetzt ist</translation>
    </message>
    <message>
        <source>Joins a game hosted on another computer</source>
        <translation>Tritt einem Spiel auf einem anderen Computer bei</translation>
    </message>
    <message>
        <source>Leaves the game across machines and goes back to the main menu</source>
        <translation>Verlässt das Netzwerkspiel und kehrt zum Hauptmenü zurück</translation>
    </message>
    <message>
        <source>Type the game&apos;s password, if it has one</source>
        <translation>Das Passwort des Spiels eingeben, falls es eines hat</translation>
    </message>
    <message>
        <source>Player # joins from another computer</source>
        <translation>Spieler # tritt von einem anderen Computer bei</translation>
    </message>
    <message>
        <source>The port a game hosted at this computer listens on</source>
        <translation>Der Port, auf dem ein an diesem Computer gehostetes Spiel lauscht</translation>
    </message>
    <message>
        <source>Type the game&apos;s room code of six letters</source>
        <translation>Den Raumcode des Spiels aus sechs Buchstaben eingeben</translation>
    </message>
    <message>
        <source>The game&apos;s seats: choose an open one to take it</source>
        <translation>Die Plätze des Spiels: einen offenen wählen, um ihn einzunehmen</translation>
    </message>
    <message>
        <source>Takes the chosen seat</source>
        <translation>Nimmt den gewählten Platz ein</translation>
    </message>
    <message>
        <source>Watches the game without a seat</source>
        <translation>Schaut dem Spiel ohne Platz zu</translation>
    </message>
    <message>
        <source>Hosts the loaded game on the network: its other seats open again</source>
        <translation>Hostet das geladene Spiel im Netzwerk: seine anderen Plätze öffnen sich wieder</translation>
    </message>
    <message>
        <source>The game&apos;s room runs on this computer; others join at its address</source>
        <translation>Der Raum des Spiels läuft auf diesem Computer; die anderen treten unter seiner Adresse bei</translation>
    </message>
    <message>
        <source>Goes on to the game to host, held where you chose</source>
        <translation>Weiter zum Spiel, das dort gehalten wird, wo Sie gewählt haben</translation>
    </message>
    <message>
        <source>The password players who join must type; empty for none</source>
        <translation>Das Passwort, das beitretende Spieler eingeben müssen; leer für keines</translation>
    </message>
    <message>
        <source>The game&apos;s room is held on a Pastura server at the address typed below</source>
        <translation>Der Raum des Spiels wird auf einem Pastura-Server unter der unten eingegebenen Adresse gehalten</translation>
    </message>
    <message>
        <source>Type the server&apos;s address: host:port, or a ws:// or wss:// address</source>
        <translation>Geben Sie die Adresse des Servers ein: Host:Port oder eine ws://- oder wss://-Adresse</translation>
    </message>
</context>
<context>
    <name>ControlName</name>
    <message>
        <source>Bets made</source>
        <translation>Abgegebene Wetten</translation>
    </message>
    <message>
        <source>Bets</source>
        <translation>Wetten</translation>
    </message>
    <message>
        <source>Runners</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Runners&apos; form</source>
        <translation>Form der Starter</translation>
    </message>
    <message>
        <source>Cow conditions</source>
        <translation>Verfassung der Kühe</translation>
    </message>
    <message>
        <source>Cow names</source>
        <translation>Kuhnamen</translation>
    </message>
    <message>
        <source>Cow statistics</source>
        <translation>Kuhstatistik</translation>
    </message>
    <message>
        <source>The player&apos;s cows</source>
        <translation>Die Kühe des Spielers</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Offer</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Final standings</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Last heat&apos;s results</source>
        <translation>Ergebnisse des letzten Laufs</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Who won</source>
        <translation>Wer gewann</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Cows to take</source>
        <translation>Kühe zum Nehmen</translation>
    </message>
    <message>
        <source>Cows on the market</source>
        <translation>Kühe auf dem Markt</translation>
    </message>
    <message>
        <source>Top ten cows</source>
        <translation>Die zehn besten Kühe</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Spiele in deinem Netzwerk</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Netzwerk-Port</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Raumcode</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
</context>
<context>
    <name>CowStatsPage</name>
    <message>
        <source>- View cow stats -</source>
        <translation>- Kuhstatistik -</translation>
    </message>
    <message>
        <source>View last results page</source>
        <translation>Letzte Ergebnisse</translation>
    </message>
    <message>
        <source>View stats page</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Choose a cow (click or arrows) to see its form.</source>
        <translation>Kuh wählen (Klick oder Pfeile), um ihre Form zu sehen.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>EndPage</name>
    <message>
        <source>- Awards -</source>
        <translation>- Auszeichnungen -</translation>
    </message>
    <message>
        <source>- Final standings -</source>
        <translation>- Endstand -</translation>
    </message>
    <message>
        <source>The season is over.</source>
        <translation>Die Saison ist vorbei.</translation>
    </message>
    <message>
        <source>Position curve</source>
        <translation>Platzierungskurve</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EventWindow</name>
    <message>
        <source>Pastura 3 - Event</source>
        <translation>Pastura 3 - Ereignis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: line %2: the log %3</source>
        <translation>%1: Zeile %2: das Protokoll %3</translation>
    </message>
    <message>
        <source>Shows, checks, repairs and builds Pastura 3&apos;s files</source>
        <translation>Zeigt, prüft, repariert und erstellt die Dateien von Pastura 3</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>Print the file as JSON</source>
        <translation>Die Datei als JSON ausgeben</translation>
    </message>
    <message>
        <source>List every field out of range and broken invariant</source>
        <translation>Jedes Feld außerhalb des Bereichs und jede verletzte Regel auflisten</translation>
    </message>
    <message>
        <source>Write the file as the game makes it on reading</source>
        <translation>Die Datei so schreiben, wie das Spiel sie beim Lesen macht</translation>
    </message>
    <message>
        <source>Turn JSON made by show back into the file</source>
        <translation>Von show erzeugtes JSON wieder in die Datei verwandeln</translation>
    </message>
    <message>
        <source>pastura.dat, pastura.sav, pastura.auto or a *.cow name file</source>
        <translation>pastura.dat, pastura.sav, pastura.auto oder eine *.cow-Namensdatei</translation>
    </message>
    <message>
        <source>registry, save, names or autosave (else found from the file)</source>
        <translation>registry, save, names oder autosave (sonst aus der Datei erkannt)</translation>
    </message>
    <message>
        <source>JSON as show prints it</source>
        <translation>JSON, wie show es ausgibt</translation>
    </message>
    <message>
        <source>Write the file even when check would find problems in it</source>
        <translation>Die Datei auch dann schreiben, wenn check Probleme darin fände</translation>
    </message>
    <message>
        <source>Play a game&apos;s log (pastura.log) again and write the game</source>
        <translation>Das Protokoll eines Spiels (pastura.log) nachspielen und das Spiel schreiben</translation>
    </message>
    <message>
        <source>pastura.log as the game wrote it</source>
        <translation>pastura.log, wie das Spiel es schrieb</translation>
    </message>
    <message>
        <source>the file to write</source>
        <translation>die zu schreibende Datei</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1 not written: %2 problem(s) the game would refuse; --force writes it all the same</source>
        <translation>%1 nicht geschrieben: %2 Problem(e), die das Spiel ablehnen würde; --force schreibt sie trotzdem</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>fehlerfrei</translation>
    </message>
    <message>
        <source>%1 problem(s)</source>
        <translation>%1 Problem(e)</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>NÖTIG</translation>
    </message>
</context>
<context>
    <name>FormGuide</name>
    <message>
        <source>won</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Zweite</translation>
    </message>
    <message>
        <source>third</source>
        <translation>Dritte</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>Vierte</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>Fünfte</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>Sechste</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>Siebte</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>Achte</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>Neunte</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>No recent races.</source>
        <translation>Keine Rennen in letzter Zeit.</translation>
    </message>
    <message>
        <source>Last race: %1.</source>
        <translation>Letztes Rennen: %1.</translation>
    </message>
    <message>
        <source>Last %1 races, newest first: %2.</source>
        <translation>Letzte %1 Rennen, neuestes zuerst: %2.</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>Noch keine Rennen.</translation>
    </message>
    <message>
        <source>%1 win</source>
        <translation>%1 Sieg</translation>
    </message>
    <message>
        <source>%1 wins</source>
        <translation>%1 Siege</translation>
    </message>
    <message>
        <source>%1 start</source>
        <translation>%1 Start</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>%1 Starts</translation>
    </message>
    <message>
        <source>%1 from %2.</source>
        <translation>%1 aus %2.</translation>
    </message>
</context>
<context>
    <name>HighScorePage</name>
    <message>
        <source>- Greatest Cattlers In History - </source>
        <translation>- Die größten Viehbarone aller Zeiten - </translation>
    </message>
    <message>
        <source>Players marked with a &apos;*&apos; started out with a cow.</source>
        <translation>Mit &apos;*&apos; markierte Spieler begannen mit einer Kuh.</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
</context>
<context>
    <name>IngameMenuPage</name>
    <message>
        <source>- Game menu -</source>
        <translation>- Spielmenü -</translation>
    </message>
    <message>
        <source>Start new race</source>
        <translation>Neues Rennen starten</translation>
    </message>
    <message>
        <source>Buy/sell cow stocks</source>
        <translation>Kühe kaufen/verkaufen</translation>
    </message>
    <message>
        <source>View player stats</source>
        <translation>Spielerstatistik</translation>
    </message>
    <message>
        <source>View last heat results</source>
        <translation>Letzter Lauf</translation>
    </message>
    <message>
        <source>View top ten cows</source>
        <translation>Die zehn besten Kühe</translation>
    </message>
    <message>
        <source>Save and exit game</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Stuff to know</source>
        <translation>Wissenswertes</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Every key and game pad button, and what it does, a row each</source>
        <translation>Jede Taste und jeder Gamepad-Knopf und was er tut, je eine Zeile</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was sie tut</translation>
    </message>
    <message>
        <source>Enter, Return</source>
        <translation>Enter, Return</translation>
    </message>
    <message>
        <source>press the button with the focus; in a text field, the panel&apos;s own button (&quot;Done&quot;, &quot;OK&quot;)</source>
        <translation>drückt die Schaltfläche mit dem Fokus; im Textfeld die des Feldes („Fertig“, „OK“)</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>press the button with the focus, tick a box</source>
        <translation>drückt die Schaltfläche mit dem Fokus, kreuzt an</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>close what is open innermost: a drop-down list, a dialog, a panel; on a page, go back (&quot;Back&quot;, &quot;Done&quot;, &quot;Cancel&quot;, &quot;No&quot;); during a race replay, end it</source>
        <translation>schließt das Innerste: eine Auswahlliste, einen Dialog, ein Feld; auf einer Seite zurück („Zurück“, „Fertig“, „Abbrechen“, „Nein“); beendet eine Rennwiederholung</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umsch+Tab</translation>
    </message>
    <message>
        <source>go to the next or the last control</source>
        <translation>zum nächsten oder vorigen Element</translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move in a choice, a list or a grid</source>
        <translation>bewegen in einer Auswahl, Liste oder Tabelle</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>during a race, skip to the finish</source>
        <translation>im Rennen direkt zum Zieleinlauf</translation>
    </message>
    <message>
        <source>F11, Alt+Enter</source>
        <translation>F11, Alt+Enter</translation>
    </message>
    <message>
        <source>switch between full screen and a window</source>
        <translation>zwischen Vollbild und Fenster wechseln</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this list of keys</source>
        <translation>diese Tastenliste</translation>
    </message>
    <message>
        <source>Pad: d-pad, left stick</source>
        <translation>Gamepad: Steuerkreuz, linker Stick</translation>
    </message>
    <message>
        <source>move the focus, as the arrows and Tab do; in a text field, change the character</source>
        <translation>bewegen den Fokus wie Pfeiltasten und Tab; im Textfeld ändern sie das Zeichen</translation>
    </message>
    <message>
        <source>Pad: A</source>
        <translation>Gamepad: A</translation>
    </message>
    <message>
        <source>press the button with the focus, as Enter does</source>
        <translation>drückt die Schaltfläche mit dem Fokus, wie Enter</translation>
    </message>
    <message>
        <source>Pad: B</source>
        <translation>Gamepad: B</translation>
    </message>
    <message>
        <source>go back, as Escape does</source>
        <translation>zurück, wie Escape</translation>
    </message>
    <message>
        <source>Pad: LB, RB</source>
        <translation>Gamepad: LB, RB</translation>
    </message>
    <message>
        <source>go to the last or the next control, as Shift+Tab and Tab do</source>
        <translation>zum vorigen oder nächsten Element, wie Umsch+Tab und Tab</translation>
    </message>
    <message>
        <source>Pad: Start</source>
        <translation>Gamepad: Start</translation>
    </message>
    <message>
        <source>open the game menu during a game</source>
        <translation>öffnet im Spiel das Spielmenü</translation>
    </message>
</context>
<context>
    <name>LastHeatPage</name>
    <message>
        <source>Last heats results</source>
        <translation>Ergebnisse des letzten Laufs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LoadPanel</name>
    <message>
        <source>- Load game -</source>
        <translation>- Spiel laden -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Host it on the network</source>
        <translation>Im Netzwerk hosten</translation>
    </message>
</context>
<context>
    <name>MainMenuPage</name>
    <message>
        <source>Pastura will now unpack needed data and then show the game intro. If your computer doesn&apos;t have any 3d hardware it is recommended you mark skip 3d intro.</source>
        <translation>Pastura entpackt jetzt die nötigen Daten und zeigt dann das Intro. Hat dein Computer keine 3D-Hardware, kreuze besser „3D-Intro überspringen“ an.</translation>
    </message>
    <message>
        <source>- Main Menu -</source>
        <translation>- Hauptmenü -</translation>
    </message>
    <message>
        <source>Continue game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>Start new game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load save game</source>
        <translation>Spielstand laden</translation>
    </message>
    <message>
        <source>View highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>View cow stats</source>
        <translation>Kuhstatistik</translation>
    </message>
    <message>
        <source>Stuff to know</source>
        <translation>Wissenswertes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View intro</source>
        <translation>Intro ansehen</translation>
    </message>
    <message>
        <source>Thanks to</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>skip 3d intro</source>
        <translation>3D-Intro überspringen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unpacking the intro music: %1 %</source>
        <translation>Intromusik wird entpackt: %1 %</translation>
    </message>
    <message>
        <source>Unpacking the intro music: 0 %</source>
        <translation>Intromusik wird entpackt: 0 %</translation>
    </message>
    <message>
        <source>Starting the intro .....</source>
        <translation>Das Intro startet .....</translation>
    </message>
    <message>
        <source>Host network game</source>
        <translation>Netzwerkspiel hosten</translation>
    </message>
    <message>
        <source>Join network game</source>
        <translation>Netzwerkspiel beitreten</translation>
    </message>
</context>
<context>
    <name>MarketPage</name>
    <message>
        <source>- Choose player -</source>
        <translation>- Spieler wählen -</translation>
    </message>
    <message>
        <source>Click cow then click buy or sell.</source>
        <translation>Kuh anklicken, dann Kaufen oder Verkaufen.</translation>
    </message>
    <message>
        <source>The players trade at their own computers.</source>
        <translation>Die Spieler handeln an ihren eigenen Computern.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Change player</source>
        <translation>Spieler wechseln</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>NameEditorPage</name>
    <message>
        <source>Save names</source>
        <translation>Namen speichern</translation>
    </message>
    <message>
        <source>Load names</source>
        <translation>Namen laden</translation>
    </message>
    <message>
        <source>Click a cow then click the rename button.</source>
        <translation>Kuh anklicken, dann auf Umbenennen.</translation>
    </message>
    <message>
        <source>Rename cow</source>
        <translation>Kuh umbenennen</translation>
    </message>
    <message>
        <source>Menu menu</source>
        <translation>Zum Menü</translation>
    </message>
    <message>
        <source>Enter new cow name</source>
        <translation>Neuer Name der Kuh</translation>
    </message>
    <message>
        <source>Keep stats</source>
        <translation>Statistik behalten</translation>
    </message>
    <message>
        <source>Clear stats and randomize skill</source>
        <translation>Statistik löschen, Können neu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Name files (*.cow);;All files (*)</source>
        <translation>Namensdateien (*.cow);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>NetworkPanel</name>
    <message>
        <source>computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>at this computer</source>
        <translation>an diesem Computer</translation>
    </message>
    <message>
        <source>joined</source>
        <translation>beigetreten</translation>
    </message>
    <message>
        <source>away</source>
        <translation>weg</translation>
    </message>
    <message>
        <source>silent</source>
        <translation>schweigt</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>Raumcode</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Games on your network</source>
        <translation>Spiele in deinem Netzwerk</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Take seat</source>
        <translation>Platz nehmen</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message numerus="yes">
        <source>%1 (room %2, %n open seat(s))</source>
        <translation>
            <numerusform>%1 (Raum %2, %n offener Platz)</numerusform>
            <numerusform>%1 (Raum %2, %n offene Plätze)</numerusform>
        </translation>
    </message>
    <message>
        <source>- Host network game -</source>
        <translation>- Netzwerkspiel hosten -</translation>
    </message>
    <message>
        <source>- Join network game -</source>
        <translation>- Netzwerkspiel beitreten -</translation>
    </message>
    <message>
        <source>Room code: %1</source>
        <translation>Raumcode: %1</translation>
    </message>
    <message>
        <source>Watching without a seat: %1</source>
        <translation>Zuschauer ohne Platz: %1</translation>
    </message>
    <message>
        <source>Others join at: %1</source>
        <translation>Andere treten bei unter: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinde…</translation>
    </message>
    <message>
        <source>The connection is lost. Trying again…</source>
        <translation>Die Verbindung ist verloren. Neuer Versuch…</translation>
    </message>
    <message>
        <source>Waiting for players to join…</source>
        <translation>Warten auf beitretende Spieler…</translation>
    </message>
    <message>
        <source>Choose an open seat, or watch.</source>
        <translation>Einen offenen Platz wählen oder zuschauen.</translation>
    </message>
    <message>
        <source>This computer holds the game</source>
        <translation>Dieser Computer hält das Spiel</translation>
    </message>
    <message>
        <source>A server holds it:</source>
        <translation>Ein Server hält es:</translation>
    </message>
    <message>
        <source>Players who join type the room&apos;s code and this password. Leave it empty for a game anyone who knows the code may join.</source>
        <translation>Beitretende Spieler geben den Code des Raums und dieses Passwort ein. Leer lassen für ein Spiel, dem jeder beitreten kann, der den Code kennt.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>NewGamePage</name>
    <message>
        <source>- Start new game - </source>
        <translation>- Neues Spiel - </translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Game options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Each player starts with a random cow</source>
        <translation>Jeder Spieler beginnt mit einer Zufallskuh</translation>
    </message>
    <message>
        <source>Number of heats</source>
        <translation>Anzahl der Läufe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
</context>
<context>
    <name>OptionsPanel</name>
    <message>
        <source>- Options -</source>
        <translation>- Optionen -</translation>
    </message>
    <message>
        <source>Clear highscores</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Edit/load/save cownames</source>
        <translation>Kuhnamen bearbeiten</translation>
    </message>
    <message>
        <source>Reset cow stats and randomize skills</source>
        <translation>Kuhstatistik zurücksetzen</translation>
    </message>
    <message>
        <source>Restore original cownames</source>
        <translation>Originalnamen zurück</translation>
    </message>
    <message>
        <source>Clear save games</source>
        <translation>Spielstände löschen</translation>
    </message>
    <message>
        <source>Autoruns</source>
        <translation>Autoläufe</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Do how many autoruns?</source>
        <translation>Wie viele Autoläufe?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlayerViewPage</name>
    <message>
        <source>- Choose player -</source>
        <translation>- Spieler wählen -</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Bargeld:</translation>
    </message>
    <message>
        <source>Total cow value:</source>
        <translation>Wert der Kühe:</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Gesamt: </translation>
    </message>
    <message>
        <source>Position curve</source>
        <translation>Platzierungskurve</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Race2dWindow</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Start autorun(s)</source>
        <translation>Autolauf starten</translation>
    </message>
    <message>
        <source>photo1</source>
        <translation>Foto1</translation>
    </message>
    <message>
        <source>photo2</source>
        <translation>Foto2</translation>
    </message>
    <message>
        <source>photo3</source>
        <translation>Foto3</translation>
    </message>
    <message>
        <source>Skip to finish</source>
        <translation>Zum Ziel</translation>
    </message>
    <message>
        <source>Show the finish now (S)</source>
        <translation>Gleich das Ziel zeigen (S)</translation>
    </message>
    <message>
        <source>Winner: %1</source>
        <translation>Sieger: %1</translation>
    </message>
    <message>
        <source>Leading: %1</source>
        <translation>Vorne: %1</translation>
    </message>
</context>
<context>
    <name>Race3dWindow</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Skip to finish</source>
        <translation>Zum Ziel</translation>
    </message>
    <message>
        <source>Show the finish now (S)</source>
        <translation>Gleich das Ziel zeigen (S)</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Race track</source>
        <translation>Rennbahn</translation>
    </message>
    <message>
        <source>Ten cows run from left to right; the leaders are said at each quarter</source>
        <translation>Zehn Kühe laufen von links nach rechts; die Führenden werden bei jedem Viertel angesagt</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>So did you win anything?</source>
        <translation>Und, etwas gewonnen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Replay race</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Pastura News Prompter</source>
        <translation>Pastura-Nachrichten</translation>
    </message>
</context>
<context>
    <name>RuleText</name>
    <message>
        <source>top form</source>
        <translation>in Topform</translation>
    </message>
    <message>
        <source>got a real moohve on</source>
        <translation>hat richtig Muuuumm</translation>
    </message>
    <message>
        <source>this cow is in a wierd mood</source>
        <translation>diese Kuh ist komisch drauf</translation>
    </message>
    <message>
        <source>totally stoned</source>
        <translation>total bekifft</translation>
    </message>
    <message>
        <source>going to the butcher</source>
        <translation>reif für den Metzger</translation>
    </message>
    <message>
        <source>average</source>
        <translation>durchschnittlich</translation>
    </message>
    <message>
        <source>mental hangover</source>
        <translation>geistiger Kater</translation>
    </message>
    <message>
        <source>looks sick</source>
        <translation>sieht krank aus</translation>
    </message>
    <message>
        <source>needs a miracle to win</source>
        <translation>gewinnt nur durch ein Wunder</translation>
    </message>
    <message>
        <source>Num.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Halter</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Kuh</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>10th</source>
        <translation>10.</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Verfassung</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fortune</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bargeld</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The lane of the cow in this heat, or its number in the herd</source>
        <translation>Die Bahn der Kuh in diesem Lauf oder ihre Nummer in der Herde</translation>
    </message>
    <message>
        <source>The number of the player who owns the cow; empty when nobody does</source>
        <translation>Die Nummer des Spielers, dem die Kuh gehört; leer, wenn sie niemandem gehört</translation>
    </message>
    <message>
        <source>The cow&apos;s name</source>
        <translation>Der Name der Kuh</translation>
    </message>
    <message>
        <source>Races the cow has run</source>
        <translation>Rennen, die die Kuh gelaufen ist</translation>
    </message>
    <message>
        <source>Races the cow has won</source>
        <translation>Rennen, die die Kuh gewonnen hat</translation>
    </message>
    <message>
        <source>Races the cow finished second</source>
        <translation>Rennen, in denen die Kuh Zweite wurde</translation>
    </message>
    <message>
        <source>Races the cow finished third</source>
        <translation>Rennen, in denen die Kuh Dritte wurde</translation>
    </message>
    <message>
        <source>Races the cow finished last</source>
        <translation>Rennen, in denen die Kuh Letzte wurde</translation>
    </message>
    <message>
        <source>Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays 4500.</source>
        <translation>Die Quote macht aus dem Einsatz die Auszahlung: 1.000 zu 4,5, die gewinnen, zahlen 4.500.</translation>
    </message>
    <message>
        <source>How the cow feels today; only its owner sees it before the bets</source>
        <translation>Wie sich die Kuh heute fühlt; nur ihr Besitzer sieht es vor den Wetten</translation>
    </message>
    <message>
        <source>The player&apos;s name</source>
        <translation>Der Name des Spielers</translation>
    </message>
    <message>
        <source>Place bet: first, second or third pays. Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays 4500.</source>
        <translation>Platzwette: Erste, Zweite oder Dritte zahlt. Die Quote macht aus dem Einsatz die Auszahlung: 1.000 zu 4,5, die gewinnen, zahlen 4.500.</translation>
    </message>
    <message>
        <source>Win bet: only a win pays. Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays 4500.</source>
        <translation>Siegwette: nur ein Sieg zahlt. Die Quote macht aus dem Einsatz die Auszahlung: 1.000 zu 4,5, die gewinnen, zahlen 4.500.</translation>
    </message>
    <message>
        <source>One-two bet: the first cow must win and the second come second</source>
        <translation>Eins-zwei-Wette: die erste Kuh muss gewinnen, die zweite Zweite werden</translation>
    </message>
    <message>
        <source>What the heat paid the player: winning bets and prizes for owned cows</source>
        <translation>Was der Lauf dem Spieler zahlte: gewonnene Wetten und Preise für eigene Kühe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>W/S</source>
        <translation>S/L</translation>
    </message>
    <message>
        <source>The cow&apos;s last five places, newest first: 3-1-7 came third, then won, then seventh</source>
        <translation>Die letzten fünf Plätze der Kuh, der neueste zuerst: 3-1-7 heißt Dritte, dann Siegerin, dann Siebte</translation>
    </message>
    <message>
        <source>Races won out of races run</source>
        <translation>Gewonnene von gelaufenen Rennen</translation>
    </message>
    <message>
        <source>Cash plus the market value of the player&apos;s cows</source>
        <translation>Bargeld plus Marktwert der Kühe des Spielers</translation>
    </message>
    <message>
        <source>The player&apos;s money</source>
        <translation>Das Geld des Spielers</translation>
    </message>
    <message>
        <source>What the cow costs. A player who sells gets its value less the 1000 market fee the bank keeps</source>
        <translation>Was die Kuh kostet. Wer verkauft, bekommt ihren Wert minus 1.000 Marktgebühr, die die Bank behält</translation>
    </message>
    <message>
        <source>Place in the cow&apos;s latest race; 0 when it has not run yet</source>
        <translation>Platz im letzten Rennen der Kuh; 0, wenn sie noch nicht gelaufen ist</translation>
    </message>
    <message>
        <source>Place in the cow&apos;s race %1 races back; 0 when it has run fewer</source>
        <translation>Platz im Rennen der Kuh vor %1 Rennen; 0, wenn sie weniger gelaufen ist</translation>
    </message>
    <message>
        <source>Heat %1 of %2</source>
        <translation>Lauf %1 von %2</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>Money: %1</source>
        <translation>Geld: %1</translation>
    </message>
    <message>
        <source>Player: %1   Money: %2</source>
        <translation>Spieler: %1   Geld: %2</translation>
    </message>
    <message>
        <source>%1, enter your bets</source>
        <translation>%1, deine Wetten</translation>
    </message>
    <message>
        <source>Pass to %1</source>
        <translation>Weiter an %1</translation>
    </message>
    <message>
        <source>place:</source>
        <translation>Platz:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Sieg:</translation>
    </message>
    <message>
        <source>1, 2:</source>
        <translation>1, 2:</translation>
    </message>
    <message>
        <source>nr. %1  %2</source>
        <translation>Nr. %1  %2</translation>
    </message>
    <message>
        <source>50 (Full season)</source>
        <translation>50 (ganze Saison)</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automatisch gespeichert</translation>
    </message>
    <message>
        <source>- COW MARKET NEWS -</source>
        <translation>- NEUES VOM KUHMARKT -</translation>
    </message>
    <message>
        <source>%1 sold the cow, %2</source>
        <translation>%1 hat die Kuh %2 verkauft</translation>
    </message>
    <message>
        <source>%1 bought the cow, %2</source>
        <translation>%1 hat die Kuh %2 gekauft</translation>
    </message>
    <message>
        <source>Place: your cow must finish first, second or third. It pays the stake times 70% of the odds, or 1.1 times the stake when the odds are 1.5 or less. At most 150000.</source>
        <translation>Platz: Deine Kuh muss Erste, Zweite oder Dritte werden. Zahlt den Einsatz mal 70 % der Quote oder das 1,1-Fache des Einsatzes bei einer Quote von 1,5 oder weniger. Höchstens 150.000.</translation>
    </message>
    <message>
        <source>Win: your cow must win. It pays the stake times the odds. At most 150000.</source>
        <translation>Sieg: Deine Kuh muss gewinnen. Zahlt den Einsatz mal die Quote. Höchstens 150.000.</translation>
    </message>
    <message>
        <source>1, 2: the first cow you name must win and the second must come second. It pays the stake times twice the sum of both odds. At most 50000.</source>
        <translation>1, 2: Die erste genannte Kuh muss gewinnen und die zweite Zweite werden. Zahlt den Einsatz mal die doppelte Summe beider Quoten. Höchstens 50.000.</translation>
    </message>
    <message>
        <source>You don&apos;t have that kinda money</source>
        <translation>So viel Kohle hast du nicht</translation>
    </message>
    <message>
        <source>Maximum bet on place is 150000</source>
        <translation>Höchsteinsatz auf Platz ist 150.000</translation>
    </message>
    <message>
        <source>Maximum bet on win is 150000</source>
        <translation>Höchsteinsatz auf Sieg ist 150.000</translation>
    </message>
    <message>
        <source>Maximum bet on 1,2 is 50000 </source>
        <translation>Höchsteinsatz auf 1,2 ist 50.000 </translation>
    </message>
    <message>
        <source>Incorrect cow number, must be 1 to 10.</source>
        <translation>Falsche Kuhnummer, sie muss von 1 bis 10 gehen.</translation>
    </message>
    <message>
        <source>here is your tip, you wasted your money hahahaha  </source>
        <translation>hier ist dein Tipp, Geld zum Fenster rausgeworfen hahahaha  </translation>
    </message>
    <message>
        <source>Double up heat!</source>
        <translation>Doppellauf!</translation>
    </message>
    <message>
        <source>Atleast one player has to be human.</source>
        <translation>Mindestens ein Spieler muss ein Mensch sein.</translation>
    </message>
    <message>
        <source>One or more names are empty.</source>
        <translation>Ein oder mehrere Namen sind leer.</translation>
    </message>
    <message>
        <source>A name holds a character that cannot be shown.</source>
        <translation>Ein Name enthält ein Zeichen, das nicht angezeigt werden kann.</translation>
    </message>
    <message>
        <source>no record of last heat</source>
        <translation>kein Ergebnis vom letzten Lauf</translation>
    </message>
    <message>
        <source>your cow stable is full!!</source>
        <translation>dein Kuhstall ist voll!!</translation>
    </message>
    <message>
        <source>This cow is already owned by someone else</source>
        <translation>Diese Kuh gehört schon jemand anderem</translation>
    </message>
    <message>
        <source>You do not have the money for it</source>
        <translation>Dafür hast du nicht das Geld</translation>
    </message>
    <message>
        <source>You don&apos;t own that cow!</source>
        <translation>Diese Kuh gehört dir nicht!</translation>
    </message>
    <message>
        <source>This game is empty</source>
        <translation>Dieser Spielstand ist leer</translation>
    </message>
    <message>
        <source>What kind of investment is that!</source>
        <translation>Was soll das denn für eine Geldanlage sein!</translation>
    </message>
    <message>
        <source>Are you sure you wanna clear highscore?</source>
        <translation>Willst du die Bestenliste wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you wanna reset and randomize all cow skills?</source>
        <translation>Willst du wirklich alle Kuhstatistiken zurücksetzen und das Können neu auswürfeln?</translation>
    </message>
    <message>
        <source>Are you sure you wanna restore original cow names?</source>
        <translation>Willst du wirklich die ursprünglichen Kuhnamen zurückholen?</translation>
    </message>
    <message>
        <source>Are you sure you wanna clear save games?</source>
        <translation>Willst du die Spielstände wirklich löschen?</translation>
    </message>
    <message>
        <source>Quit Pastura now? The game in progress will be lost.</source>
        <translation>Pastura jetzt beenden? Das laufende Spiel geht verloren.</translation>
    </message>
    <message>
        <source>Give up this season and go to the main menu? The game in progress will be lost.</source>
        <translation>Diese Saison aufgeben und zum Hauptmenü? Das laufende Spiel geht verloren.</translation>
    </message>
    <message>
        <source>%1: file not found.</source>
        <translation>%1: Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 gibt es schon. Willst du sie ersetzen?</translation>
    </message>
    <message>
        <source>A sleezy pimp type guy tells you:</source>
        <translation>Ein schmieriger Zuhältertyp sagt zu dir:</translation>
    </message>
    <message>
        <source>&quot;I know you&apos;ve been cheating with your taxes and I have proof, but %1 will make me forget all about it.&quot;</source>
        <translation>„Ich weiß, dass du bei den Steuern schummelst, und ich hab Beweise, aber für %1 vergesse ich das alles.“</translation>
    </message>
    <message>
        <source>You pay the sleezy pimp %1. He smiles at you and says &quot;I&apos;ll be seeing you around&quot;.</source>
        <translation>Du zahlst dem schmierigen Zuhälter %1. Er grinst dich an und sagt: „Man sieht sich“.</translation>
    </message>
    <message>
        <source>You ignore the sleezy pimp and nothing happens, a good thing you didn&apos;t pay that lowlife punk&quot;.</source>
        <translation>Du ignorierst den schmierigen Zuhälter und nichts passiert, gut, dass du dem miesen Ganoven nichts gezahlt hast.</translation>
    </message>
    <message>
        <source>You ignore the sleezy pimp and an hour later you get a nasty visit from the tax office, which costs you 250000&quot;.</source>
        <translation>Du ignorierst den schmierigen Zuhälter und eine Stunde später kommt das Finanzamt zu Besuch, das kostet dich 250.000.</translation>
    </message>
    <message>
        <source>Unfortunatly the pimp had some backup, so your stable boys got beat up. It will cost you 50000 in medical help and a tax bill at 250000.</source>
        <translation>Leider hatte der Zuhälter Verstärkung, also wurden deine Stallburschen verprügelt. Das kostet dich 50.000 Arztkosten und eine Steuerrechnung über 250.000.</translation>
    </message>
    <message>
        <source>You stable boys return home after teaching that no good punk some manners.</source>
        <translation>Deine Stallburschen kommen heim, nachdem sie dem Taugenichts Manieren beigebracht haben.</translation>
    </message>
    <message>
        <source>They scared him stright and looted %1 from him.</source>
        <translation>Sie haben ihm einen Heidenschreck eingejagt und ihm %1 abgenommen.</translation>
    </message>
    <message>
        <source>Don Divezede the local mobster tells you:</source>
        <translation>Don Divezede, der örtliche Mafioso, sagt zu dir:</translation>
    </message>
    <message>
        <source>&quot;I have a special offer for you my son, we can fix up one of the cows with a very bad stomach this race, it will cost you %1 are you interested?&quot;</source>
        <translation>„Ich habe ein besonderes Angebot für dich, mein Sohn: Wir können einer der Kühe für dieses Rennen einen ganz üblen Magen verpassen. Das kostet dich %1, interessiert?“</translation>
    </message>
    <message>
        <source>Choose cow</source>
        <translation>Kuh wählen</translation>
    </message>
    <message>
        <source>&quot;Not many dare to turn down my offers&quot;.</source>
        <translation>„Nicht viele wagen es, meine Angebote abzulehnen“.</translation>
    </message>
    <message>
        <source>You get a reward of 30000.</source>
        <translation>Du bekommst eine Belohnung von 30.000.</translation>
    </message>
    <message>
        <source>Don is still free and you have to pay him %1 to prevent him from hurting you.</source>
        <translation>Don ist noch frei und du musst ihm %1 zahlen, damit er dir nichts tut.</translation>
    </message>
    <message>
        <source>Bad news, your cow have been beaten up and Don is still free.</source>
        <translation>Schlechte Nachricht: Deine Kuh wurde verprügelt und Don ist noch frei.</translation>
    </message>
    <message>
        <source>Bad news, your cows have been beaten up and Don is still free.</source>
        <translation>Schlechte Nachricht: Deine Kühe wurden verprügelt und Don ist noch frei.</translation>
    </message>
    <message>
        <source>&quot;Everything went smooth&quot;.</source>
        <translation>„Alles lief glatt“.</translation>
    </message>
    <message>
        <source>&quot;The attempt failed&quot;.</source>
        <translation>„Der Versuch ist schiefgegangen“.</translation>
    </message>
    <message>
        <source>Doctor S. Duvovez, A german scientist tells you:</source>
        <translation>Doktor S. Duvovez, ein deutscher Wissenschaftler, sagt zu dir:</translation>
    </message>
    <message>
        <source>&quot;I have developed a new wonder medicine for cows which make them faster and is fully legal,</source>
        <translation>„Ich habe eine neue Wundermedizin für Kühe entwickelt, die sie schneller macht und völlig legal ist,</translation>
    </message>
    <message>
        <source>I will sell it to you for %1&quot;.</source>
        <translation>ich verkaufe sie dir für %1“.</translation>
    </message>
    <message>
        <source>The doctor takes a zip of the medicine and</source>
        <translation>Der Doktor nimmt einen Schluck von der Medizin und</translation>
    </message>
    <message>
        <source>says &quot;You don&apos;t know what your missing *hic* &quot;.</source>
        <translation>sagt: „Du weißt nicht, was dir entgeht *hicks* “.</translation>
    </message>
    <message>
        <source>Whoa! the new wonder medicine seem to have improved all of you cows!.</source>
        <translation>Wow! Die neue Wundermedizin scheint alle deine Kühe verbessert zu haben!</translation>
    </message>
    <message>
        <source>Arrgh! the new wonder medicine seem to have made all of you cows worse!.</source>
        <translation>Argh! Die neue Wundermedizin scheint alle deine Kühe verschlechtert zu haben!</translation>
    </message>
    <message>
        <source>Hmm! the wonder midicine doesn&apos;t seem have an effect.</source>
        <translation>Hmm! Die Wundermedizin scheint keine Wirkung zu haben.</translation>
    </message>
    <message>
        <source>You get the chance to bribe the programmer of this game, to get a little extra something.</source>
        <translation>Du hast die Chance, den Programmierer dieses Spiels zu bestechen, um ein kleines Extra zu bekommen.</translation>
    </message>
    <message>
        <source>Good choice else he&apos;ll never get anything </source>
        <translation>Gute Wahl, sonst wird er nie mit irgendwas </translation>
    </message>
    <message>
        <source>finished.</source>
        <translation>fertig.</translation>
    </message>
    <message>
        <source>He gives you 50000 and takes your cow %1.</source>
        <translation>Er gibt dir 50.000 und nimmt deine Kuh %1.</translation>
    </message>
    <message>
        <source>He&apos;s too lazy.</source>
        <translation>Er ist zu faul.</translation>
    </message>
    <message>
        <source>He gets angry at the suggestion and take half you money! OUCH</source>
        <translation>Er wird bei dem Vorschlag wütend und nimmt dir die Hälfte deines Geldes! AUTSCH</translation>
    </message>
    <message>
        <source>He gives you 40000.</source>
        <translation>Er gibt dir 40.000.</translation>
    </message>
    <message>
        <source>He gives you the cow, %1.</source>
        <translation>Er schenkt dir die Kuh %1.</translation>
    </message>
    <message>
        <source>A farmer offers his help to abuse the new government rules for cow stables. For this he wants 11000.</source>
        <translation>Ein Bauer bietet dir Hilfe an, die neuen Stallvorschriften der Regierung auszunutzen. Dafür will er 11.000.</translation>
    </message>
    <message>
        <source>You conclude that the farmer&apos;s credibility</source>
        <translation>Du kommst zu dem Schluss, dass der Bauer</translation>
    </message>
    <message>
        <source>is probably none existing.</source>
        <translation>wohl kein bisschen glaubwürdig ist.</translation>
    </message>
    <message>
        <source>That money was well spend, you earn %1.</source>
        <translation>Das Geld war gut angelegt, du verdienst %1.</translation>
    </message>
    <message>
        <source>Oops, apparently the authorities wasn&apos;t sleeping today, you get fined 25000.</source>
        <translation>Hoppla, die Behörden haben heute wohl nicht geschlafen, du zahlst 25.000 Strafe.</translation>
    </message>
    <message>
        <source>Now that was a waste of money.</source>
        <translation>Das war rausgeworfenes Geld.</translation>
    </message>
    <message>
        <source>The farmer chickened out before he even got the money.</source>
        <translation>Der Bauer hat kalte Füße bekommen, bevor er das Geld überhaupt hatte.</translation>
    </message>
    <message>
        <source>A man in a worn out suit offers you to join a game of Polish cow-roulette. He wants you to bring your cow, %1</source>
        <translation>Ein Mann im abgewetzten Anzug lädt dich zu einer Runde polnischem Kuh-Roulette ein. Du sollst deine Kuh mitbringen: %1</translation>
    </message>
    <message>
        <source>&quot;What a shame&quot; the man says.</source>
        <translation>„Wie schade“, sagt der Mann.</translation>
    </message>
    <message>
        <source>You win the cow, %1!</source>
        <translation>Du gewinnst die Kuh %1!</translation>
    </message>
    <message>
        <source>You lose your cow, %1!</source>
        <translation>Du verlierst deine Kuh %1!</translation>
    </message>
    <message>
        <source>Your accountant says he has found a new way to avoid paying full tax. Do you want to try this?</source>
        <translation>Dein Steuerberater sagt, er hat einen neuen Weg gefunden, nicht die vollen Steuern zu zahlen. Willst du es versuchen?</translation>
    </message>
    <message>
        <source>&quot;You decline his offer and leave his office.</source>
        <translation>Du lehnst sein Angebot ab und verlässt sein Büro.</translation>
    </message>
    <message>
        <source>You don&apos;t earn or lose anything!</source>
        <translation>Du gewinnst und verlierst nichts!</translation>
    </message>
    <message>
        <source>Whoops! it seems the tax trick wasn&apos;t a good idea... you have to pay %1 to the government in penalty tax!</source>
        <translation>Hoppla! Der Steuertrick war wohl keine gute Idee ... du musst dem Staat %1 Strafsteuer zahlen!</translation>
    </message>
    <message>
        <source>You &quot;earn&quot; %1</source>
        <translation>Du „verdienst“ %1</translation>
    </message>
    <message>
        <source>Two wierdos has kidnapped your cow %1 and want ransom for 15000</source>
        <translation>Zwei Spinner haben deine Kuh %1 entführt und wollen 15.000 Lösegeld</translation>
    </message>
    <message>
        <source>You get your cow back.</source>
        <translation>Du bekommst deine Kuh zurück.</translation>
    </message>
    <message>
        <source>You get your cow back but it seems to be in worse shape now.</source>
        <translation>Du bekommst deine Kuh zurück, aber sie scheint jetzt in schlechterer Form zu sein.</translation>
    </message>
    <message>
        <source>You get your cow back and it seems to be faster now after resting!</source>
        <translation>Du bekommst deine Kuh zurück, und nach der Pause scheint sie schneller zu sein!</translation>
    </message>
    <message>
        <source>You lose both your money and %1!</source>
        <translation>Du verlierst dein Geld und %1!</translation>
    </message>
    <message>
        <source>They got away with it and sold your cow at the black market.</source>
        <translation>Sie sind damit durchgekommen und haben deine Kuh auf dem Schwarzmarkt verkauft.</translation>
    </message>
    <message>
        <source>They got scared and gave you your cow back.</source>
        <translation>Sie haben Angst bekommen und dir deine Kuh zurückgegeben.</translation>
    </message>
    <message>
        <source>The police busted them and you got your cow back and a reward of 5000.</source>
        <translation>Die Polizei hat sie geschnappt, du bekommst deine Kuh zurück und 5.000 Belohnung.</translation>
    </message>
    <message>
        <source>Gromwald offers to train your cows with his own new unique cow training program. It will cost you: %1</source>
        <translation>Gromwald bietet an, deine Kühe mit seinem eigenen, einzigartigen neuen Kuhtraining zu trainieren. Kostet dich: %1</translation>
    </message>
    <message>
        <source>Oh well.</source>
        <translation>Na gut.</translation>
    </message>
    <message>
        <source>The training program was a success!</source>
        <translation>Das Training war ein Erfolg!</translation>
    </message>
    <message>
        <source>Disaster! his training program really sucked and made things worse.</source>
        <translation>Katastrophe! Sein Training war echt mies und hat alles schlimmer gemacht.</translation>
    </message>
    <message>
        <source>The training program doesn&apos;t seem to improve anything.</source>
        <translation>Das Training scheint nichts zu verbessern.</translation>
    </message>
    <message>
        <source>The training program seems to have helped.</source>
        <translation>Das Training scheint geholfen zu haben.</translation>
    </message>
    <message>
        <source>A salesman offers you to invest in a new promising company, which is developing state of the art cowbells.</source>
        <translation>Ein Vertreter bietet dir an, in eine vielversprechende neue Firma zu investieren, die hochmoderne Kuhglocken entwickelt.</translation>
    </message>
    <message>
        <source>How much money do you want to invest??</source>
        <translation>Wie viel Geld willst du investieren??</translation>
    </message>
    <message>
        <source>As he leaves your office you swear you hear someone imitate a chicken sound.</source>
        <translation>Als er dein Büro verlässt, könntest du schwören, dass jemand ein Huhn nachmacht.</translation>
    </message>
    <message>
        <source>The investment didn&apos;t pay off anything.</source>
        <translation>Die Geldanlage hat nichts gebracht.</translation>
    </message>
    <message>
        <source>The investment wasn&apos;t that good, you end up with %1.</source>
        <translation>Die Geldanlage war nicht so toll, am Ende hast du %1.</translation>
    </message>
    <message>
        <source>The company was declared bankrupt, you lost your investment!</source>
        <translation>Die Firma ist pleite, dein Geld ist weg!</translation>
    </message>
    <message>
        <source>The investment earned you a little extra, you end up with %1.</source>
        <translation>Die Geldanlage hat dir ein kleines Extra gebracht, am Ende hast du %1.</translation>
    </message>
    <message>
        <source>The investment was a major success!!, you end up with %1.</source>
        <translation>Die Geldanlage war ein Riesenerfolg!!, am Ende hast du %1.</translation>
    </message>
    <message>
        <source>A thief offers you to &quot;borrow&quot; some money from one of the other players for 7000, interested?</source>
        <translation>Ein Dieb bietet dir an, sich für 7.000 etwas Geld von einem der anderen Spieler zu „leihen“. Interesse?</translation>
    </message>
    <message>
        <source>&quot;Ok no problem, nice office you got here.&quot;</source>
        <translation>„Okay, kein Problem, nettes Büro hast du hier.“</translation>
    </message>
    <message>
        <source>Choose player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>You stole %1 from %2.</source>
        <translation>Du hast %2 %1 gestohlen.</translation>
    </message>
    <message>
        <source>You never hear anything from the thief.</source>
        <translation>Du hörst nie wieder etwas von dem Dieb.</translation>
    </message>
    <message>
        <source>%1 caught your thief and you have to pay a fine of %2.</source>
        <translation>%1 hat deinen Dieb erwischt und du musst %2 Strafe zahlen.</translation>
    </message>
    <message>
        <source>Pay the little sleezy punk</source>
        <translation>Dem kleinen Schmierlappen zahlen</translation>
    </message>
    <message>
        <source>Ignore him</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Send your stable boys to kick his ass</source>
        <translation>Die Stallburschen schicken</translation>
    </message>
    <message>
        <source>Yes I&apos;m interested</source>
        <translation>Ja, interessiert</translation>
    </message>
    <message>
        <source>No, but thanks for the offer</source>
        <translation>Nein, aber danke</translation>
    </message>
    <message>
        <source>Report him to the police</source>
        <translation>Bei der Polizei anzeigen</translation>
    </message>
    <message>
        <source>Buy it</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Don&apos;t buy</source>
        <translation>Nicht kaufen</translation>
    </message>
    <message>
        <source>Do it!</source>
        <translation>Mach es!</translation>
    </message>
    <message>
        <source>No I&apos;m a wuss</source>
        <translation>Nein, ich bin ein Feigling</translation>
    </message>
    <message>
        <source>Take his offer</source>
        <translation>Angebot annehmen</translation>
    </message>
    <message>
        <source>Ignore his offer</source>
        <translation>Angebot ignorieren</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Mitmachen</translation>
    </message>
    <message>
        <source>No way!</source>
        <translation>Auf keinen Fall!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Pay them</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Report them</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Not interested</source>
        <translation>Kein Interesse</translation>
    </message>
    <message>
        <source>Lets invest!</source>
        <translation>Investieren wir!</translation>
    </message>
    <message>
        <source>Yes!</source>
        <translation>Ja!</translation>
    </message>
    <message>
        <source>No!</source>
        <translation>Nein!</translation>
    </message>
    <message>
        <source>%1, you have been robbed!! half of your money is missing!!</source>
        <translation>%1, du wurdest ausgeraubt!! die Hälfte deines Geldes ist weg!!</translation>
    </message>
    <message>
        <source>%1, you have won the national lottery! you won the incredible amount of %2.</source>
        <translation>%1, du hast im Lotto gewonnen! unglaubliche %2.</translation>
    </message>
    <message>
        <source>%1, your grandfather won the local bingo, %2 is now in your stable.</source>
        <translation>%1, dein Großvater hat beim Bingo gewonnen, %2 steht jetzt in deinem Stall.</translation>
    </message>
    <message>
        <source>%1, one of your cows is missing! %2, is gone!</source>
        <translation>%1, eine deiner Kühe ist verschwunden! %2 ist weg!</translation>
    </message>
    <message>
        <source>%1, the cow training camp have paid  off well, %2 is now a better cow.</source>
        <translation>%1, das Kuh-Trainingslager hat sich gelohnt, %2 ist jetzt eine bessere Kuh.</translation>
    </message>
    <message>
        <source>%1, your cow %2, is among the &quot;Best Cows Of The Month&quot; selected by Raz Uve Dazudize.</source>
        <translation>%1, deine Kuh %2 gehört zu den „Besten Kühen des Monats“, gewählt von Raz Uve Dazudize.</translation>
    </message>
    <message>
        <source>as a reward you receive 25000.</source>
        <translation>als Belohnung bekommst du 25.000.</translation>
    </message>
    <message>
        <source>%1, your cow %2, was in an interview by Raz Uve Dazudize. You get paid 15000 as a fee.</source>
        <translation>%1, deine Kuh %2 wurde von Raz Uve Dazudize interviewt. Du bekommst 15.000 Honorar.</translation>
    </message>
    <message>
        <source>%1, some punks have tipped over your cow %2 during the night. You spend 10000 on cow therapy.</source>
        <translation>%1, ein paar Halbstarke haben deine Kuh %2 in der Nacht umgekippt. Du gibst 10.000 für Kuhtherapie aus.</translation>
    </message>
    <message>
        <source>%1, your cow %2 was stand-in in a new Zelvina video, you get a fee of 14000 for it.</source>
        <translation>%1, deine Kuh %2 war Double in einem neuen Zelvina-Video, dafür bekommst du 14.000.</translation>
    </message>
    <message>
        <source>%1, your cow %2 has started dating one from Dravelads. This has made it more happy and improved it&apos;s racing form.</source>
        <translation>%1, deine Kuh %2 geht jetzt mit einer aus Dravelads aus. Das macht sie glücklicher und verbessert ihre Rennform.</translation>
    </message>
    <message>
        <source>%1, your cow %2 fell of the catwalk during a fashion show. This has made it&apos;s racing form worse.</source>
        <translation>%1, deine Kuh %2 ist bei einer Modenschau vom Laufsteg gefallen. Das hat ihre Rennform verschlechtert.</translation>
    </message>
    <message>
        <source>%1, your cow trainer has been involved in a nasty drug scandal, you spend 15000 on hiring a new one.</source>
        <translation>%1, dein Kuhtrainer steckt in einem üblen Drogenskandal, du gibst 15.000 für einen neuen aus.</translation>
    </message>
    <message>
        <source>%1, Raravived Radaviru has struck again, this time your cow, %2 was the victim of his &quot;sexual needs&quot;. This has made it&apos;s racing form worse.</source>
        <translation>%1, Raravived Radaviru hat wieder zugeschlagen, diesmal war deine Kuh %2 das Opfer seiner „sexuellen Bedürfnisse“. Das hat ihre Rennform verschlechtert.</translation>
    </message>
    <message>
        <source>%1, you manage to sell your fine vintage milk from %2 at an auction. You earn %3.</source>
        <translation>%1, du verkaufst deine edle Jahrgangsmilch von %2 auf einer Auktion. Du verdienst %3.</translation>
    </message>
    <message>
        <source>%1, your cow %2 have been to a party at Krobny&apos;s place and the hangovers has made it&apos;s racing form worse.</source>
        <translation>%1, deine Kuh %2 war auf einer Party bei Krobny, und der Kater hat ihre Rennform verschlechtert.</translation>
    </message>
    <message>
        <source>%1, your cow %2 has been the victim of sexual harassment by an american singer. You sue him in court and earn %3.</source>
        <translation>%1, deine Kuh %2 wurde von einem amerikanischen Sänger sexuell belästigt. Du verklagst ihn und bekommst %3.</translation>
    </message>
    <message>
        <source>%1, you hosted a Zoruv Oroz concert in your stable, and earned %2</source>
        <translation>%1, du hast in deinem Stall ein Konzert von Zoruv Oroz veranstaltet und %2 verdient</translation>
    </message>
    <message>
        <source>%1, your stableboy have become a rapstar, it will cost you 10000 to find and hire a new one.</source>
        <translation>%1, dein Stallbursche ist Rapstar geworden, einen neuen zu finden kostet dich 10.000.</translation>
    </message>
    <message>
        <source>%1, your stableboy tried to become a rapstar but failed, but the music improved the mood of your cow.</source>
        <translation>%1, dein Stallbursche wollte Rapstar werden und ist gescheitert, aber die Musik hat die Laune deiner Kuh gehoben.</translation>
    </message>
    <message>
        <source>%1, your stableboy tried to become a rapstar but failed, but the music improved the mood of your cows.</source>
        <translation>%1, dein Stallbursche wollte Rapstar werden und ist gescheitert, aber die Musik hat die Laune deiner Kühe gehoben.</translation>
    </message>
    <message>
        <source>it is tax time!! all players, with more then 100000 pays 27 percent to the authorities.</source>
        <translation>Steuerzeit!! alle Spieler mit mehr als 100.000 zahlen 27 Prozent an den Staat.</translation>
    </message>
    <message>
        <source>%1, since you seem to be the poorest player, some kind old people have donated 30000 to you.</source>
        <translation>%1, weil du der ärmste Spieler zu sein scheinst, haben dir ein paar nette alte Leute 30.000 gespendet.</translation>
    </message>
    <message>
        <source>the authorities give all players who are kinda broke 6000 in social welfare.</source>
        <translation>der Staat gibt allen Spielern, die ziemlich pleite sind, 6.000 Sozialhilfe.</translation>
    </message>
    <message>
        <source>nasty cow virus!! every player pays 4000 per cow unless they are broke.</source>
        <translation>fieses Kuhvirus!! jeder Spieler zahlt 4.000 pro Kuh, außer er ist pleite.</translation>
    </message>
    <message>
        <source>They&apos;re off!</source>
        <translation>Und los!</translation>
    </message>
    <message>
        <source>First quarter: %1 leads, then %2, then %3.</source>
        <translation>Erstes Viertel: %1 führt vor %2 und %3.</translation>
    </message>
    <message>
        <source>Half way: %1 leads, then %2, then %3.</source>
        <translation>Halbzeit: %1 führt vor %2 und %3.</translation>
    </message>
    <message>
        <source>Three quarters: %1 leads, then %2, then %3.</source>
        <translation>Drei Viertel: %1 führt vor %2 und %3.</translation>
    </message>
    <message>
        <source>Finishing order:</source>
        <translation>Zieleinlauf:</translation>
    </message>
    <message>
        <source>1st %1</source>
        <translation>1. Platz: %1</translation>
    </message>
    <message>
        <source>2nd %1</source>
        <translation>2. Platz: %1</translation>
    </message>
    <message>
        <source>3rd %1</source>
        <translation>3. Platz: %1</translation>
    </message>
    <message>
        <source>4th %1</source>
        <translation>4. Platz: %1</translation>
    </message>
    <message>
        <source>5th %1</source>
        <translation>5. Platz: %1</translation>
    </message>
    <message>
        <source>6th %1</source>
        <translation>6. Platz: %1</translation>
    </message>
    <message>
        <source>7th %1</source>
        <translation>7. Platz: %1</translation>
    </message>
    <message>
        <source>8th %1</source>
        <translation>8. Platz: %1</translation>
    </message>
    <message>
        <source>9th %1</source>
        <translation>9. Platz: %1</translation>
    </message>
    <message>
        <source>10th %1</source>
        <translation>10. Platz: %1</translation>
    </message>
    <message>
        <source>%1: file not found</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1: cannot be written</source>
        <translation>%1: kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot be read: permission denied</source>
        <translation>%1: kann nicht gelesen werden: keine Berechtigung</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot be opened: %2</source>
        <translation>%1: kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation>%1: kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot be entered: %2</source>
        <translation>%1: kann nicht betreten werden: %2</translation>
    </message>
    <message>
        <source>%1: is a loop of symbolic links</source>
        <translation>%1: ist eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>%1: is a link to a file that does not exist (%2)</source>
        <translation>%1: ist ein Link auf eine Datei, die es nicht gibt (%2)</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file</source>
        <translation>%1: ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1: is a named pipe, not a file</source>
        <translation>%1: ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>%1: is a device, not a file</source>
        <translation>%1: ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>%1: is a socket, not a file</source>
        <translation>%1: ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>%1: is not a regular file</source>
        <translation>%1: ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1: is %2 bytes, expected at least %3</source>
        <translation>%1: hat %2 Bytes, erwartet wurden mindestens %3</translation>
    </message>
    <message>
        <source>%1: is %2 bytes, more than the %3 bytes it may have</source>
        <translation>%1: hat %2 Bytes, mehr als die erlaubten %3 Bytes</translation>
    </message>
    <message>
        <source>%1: could not be loaded nor moved aside, so it is not written over; move or remove it, then try again</source>
        <translation>%1: konnte weder geladen noch beiseitegelegt werden und wird deshalb nicht überschrieben; verschiebe oder entferne die Datei und versuche es dann noch einmal</translation>
    </message>
    <message>
        <source>%1: is damaged: it holds no game</source>
        <translation>%1: ist beschädigt: enthält kein Spiel</translation>
    </message>
    <message>
        <source>There was not enough memory to finish the operation.</source>
        <translation>Der Speicher reichte nicht, um den Vorgang zu beenden.</translation>
    </message>
    <message>
        <source>An unexpected error ended the operation.</source>
        <translation>Ein unerwarteter Fehler hat den Vorgang beendet.</translation>
    </message>
    <message>
        <source>An unknown error ended the operation.</source>
        <translation>Ein unbekannter Fehler hat den Vorgang beendet.</translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: Schreiben nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1: cannot set permissions: %2</source>
        <translation>%1: Rechte können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot flush to disk: %2</source>
        <translation>%1: kann nicht auf die Platte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot replace: %2</source>
        <translation>%1: kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot create a temporary file in %2: %3</source>
        <translation>%1: in %2 kann keine temporäre Datei angelegt werden: %3</translation>
    </message>
    <message>
        <source>%1: was written, but its folder could not be flushed to disk (%2); the new content may be lost if the power fails now</source>
        <translation>%1: wurde geschrieben, aber sein Ordner konnte nicht auf die Platte geschrieben werden (%2); fällt jetzt der Strom aus, kann der neue Inhalt verloren gehen</translation>
    </message>
    <message>
        <source>%1: is write-protected</source>
        <translation>%1: ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1: is damaged: heat %2 of %3</source>
        <translation>%1: ist beschädigt: Lauf %2 von %3</translation>
    </message>
    <message>
        <source>%1: slot %2 is damaged: %3 players</source>
        <translation>%1: Speicherplatz %2 ist beschädigt: %3 Spieler</translation>
    </message>
    <message>
        <source>%1: slot %2 is damaged: no human player</source>
        <translation>%1: Speicherplatz %2 ist beschädigt: kein menschlicher Spieler</translation>
    </message>
    <message>
        <source>%1. It was moved aside as %2.</source>
        <translation>%1. Die Datei wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>%1. It could not be moved aside (%2), so the game will not write over it.</source>
        <translation>%1. Die Datei konnte nicht beiseitegelegt werden (%2), daher überschreibt das Spiel sie nicht.</translation>
    </message>
    <message>
        <source>%1. It is a link to %2, which the game does not move aside, so it will not write over it; remove the link to start afresh.</source>
        <translation>%1. Es ist ein Link auf %2, den das Spiel nicht beiseitelegt, daher überschreibt es ihn nicht; entferne den Link, um neu anzufangen.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>Plattenkontingent überschritten</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>no such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>not a directory</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>is a directory</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>file exists</source>
        <translation>Datei ist schon vorhanden</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation>zu viele offene Dateien</translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation>zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>Money after each heat</source>
        <translation>Geld nach jedem Lauf</translation>
    </message>
    <message>
        <source>Fortune after each heat</source>
        <translation>Vermögen nach jedem Lauf</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>No game in progress.</source>
        <translation>Kein Spiel im Gang.</translation>
    </message>
    <message>
        <source>Places in the last ten races</source>
        <translation>Plätze in den letzten zehn Rennen</translation>
    </message>
    <message>
        <source>Races ago</source>
        <translation>Rennen zurück</translation>
    </message>
    <message>
        <source>No races yet.</source>
        <translation>Noch keine Rennen.</translation>
    </message>
    <message>
        <source>Biggest single payout</source>
        <translation>Größte Einzelauszahlung</translation>
    </message>
    <message>
        <source>Longest odds that won</source>
        <translation>Höchste Quote, die gewann</translation>
    </message>
    <message>
        <source>Best heat</source>
        <translation>Bester Lauf</translation>
    </message>
    <message>
        <source>Worst heat</source>
        <translation>Schlechtester Lauf</translation>
    </message>
    <message>
        <source>Most loyal backer</source>
        <translation>Treuester Wetter</translation>
    </message>
    <message>
        <source>Nothing was paid out.</source>
        <translation>Nichts wurde ausgezahlt.</translation>
    </message>
    <message>
        <source>No bet won.</source>
        <translation>Keine Wette gewann.</translation>
    </message>
    <message>
        <source>No heat was run.</source>
        <translation>Kein Lauf wurde gelaufen.</translation>
    </message>
    <message>
        <source>Nobody backed one cow twice.</source>
        <translation>Niemand setzte zweimal auf dieselbe Kuh.</translation>
    </message>
    <message>
        <source>1, 2</source>
        <translation>1, 2</translation>
    </message>
    <message>
        <source>owner&apos;s prize</source>
        <translation>Besitzerprämie</translation>
    </message>
    <message>
        <source>%1: %2 from %3 (%4) in heat %5</source>
        <translation>%1: %2 von %3 (%4) in Lauf %5</translation>
    </message>
    <message>
        <source>%1: %2 at %3 (%4) in heat %5</source>
        <translation>%1: %2 zu %3 (%4) in Lauf %5</translation>
    </message>
    <message>
        <source>%1: %2 in heat %3, paid by %4</source>
        <translation>%1: %2 in Lauf %3, bezahlt von %4</translation>
    </message>
    <message>
        <source>%1: %2 in heat %3, backing %4</source>
        <translation>%1: %2 in Lauf %3, mit Wetten auf %4</translation>
    </message>
    <message>
        <source>%1: %2 in heat %3</source>
        <translation>%1: %2 in Lauf %3</translation>
    </message>
    <message>
        <source>%1 backed %2 in %3 heats (%4)</source>
        <translation>%1 setzte in %3 Läufen auf %2 (%4)</translation>
    </message>
    <message>
        <source>Since the game was loaded after heat %1.</source>
        <translation>Seit das Spiel nach Lauf %1 geladen wurde.</translation>
    </message>
    <message>
        <source>The room code is six letters.</source>
        <translation>Der Raumcode besteht aus sechs Buchstaben.</translation>
    </message>
    <message>
        <source>Only the host can save a game played across machines.</source>
        <translation>Nur der Gastgeber kann ein Netzwerkspiel speichern.</translation>
    </message>
    <message>
        <source>Are you sure you want to hand %1&apos;s turn to the computer?</source>
        <translation>Willst du den Zug von %1 wirklich dem Computer übergeben?</translation>
    </message>
    <message>
        <source>Your turn was handed to the computer.</source>
        <translation>Dein Zug wurde dem Computer übergeben.</translation>
    </message>
    <message>
        <source>The game stopped listening to the room: it sent one error after another.</source>
        <translation>Das Spiel hört dem Raum nicht mehr zu: Er schickte einen Fehler nach dem anderen.</translation>
    </message>
    <message>
        <source>The connection to the game is lost. The game tries to reach it again.</source>
        <translation>Die Verbindung zum Spiel ist verloren. Das Spiel versucht, es wieder zu erreichen.</translation>
    </message>
    <message>
        <source>The connection to the game is lost (%1). The game tries to reach it again.</source>
        <translation>Die Verbindung zum Spiel ist verloren (%1). Das Spiel versucht, es wieder zu erreichen.</translation>
    </message>
    <message>
        <source>The game cannot be reached (%1). Check the address; the game tries again.</source>
        <translation>Das Spiel ist nicht erreichbar (%1). Prüfe die Adresse; das Spiel versucht es erneut.</translation>
    </message>
    <message>
        <source>the room sent a message over 16 MB, more than a game takes</source>
        <translation>der Raum schickte eine Nachricht über 16 MB, mehr als ein Spiel annimmt</translation>
    </message>
    <message>
        <source>The game cannot be hosted on port %1: another program may use it. Choose another port in the settings.</source>
        <translation>Das Spiel kann nicht auf Port %1 gehostet werden: ein anderes Programm nutzt ihn vielleicht. Wähle in den Einstellungen einen anderen Port.</translation>
    </message>
    <message>
        <source>type the address of the game, such as 192.168.1.20:%1</source>
        <translation>gib die Adresse des Spiels ein, etwa 192.168.1.20:%1</translation>
    </message>
    <message>
        <source>an address holds no spaces</source>
        <translation>eine Adresse enthält keine Leerzeichen</translation>
    </message>
    <message>
        <source>a game&apos;s address starts with ws:// or wss://</source>
        <translation>die Adresse eines Spiels beginnt mit ws:// oder wss://</translation>
    </message>
    <message>
        <source>an address with a path starts with ws:// or wss://</source>
        <translation>eine Adresse mit Pfad beginnt mit ws:// oder wss://</translation>
    </message>
    <message>
        <source>the address&apos;s [ has no ]</source>
        <translation>zur [ der Adresse fehlt die ]</translation>
    </message>
    <message>
        <source>only a port may follow the address</source>
        <translation>nach der Adresse darf nur ein Port folgen</translation>
    </message>
    <message>
        <source>the address in [ ] is no IPv6 address</source>
        <translation>die Adresse in [ ] ist keine IPv6-Adresse</translation>
    </message>
    <message>
        <source>the port after the : is missing</source>
        <translation>der Port nach dem : fehlt</translation>
    </message>
    <message>
        <source>the address needs a computer&apos;s name or number before the port</source>
        <translation>die Adresse braucht vor dem Port den Namen oder die Nummer eines Computers</translation>
    </message>
    <message>
        <source>the port is a number from 1 to 65535</source>
        <translation>der Port ist eine Zahl von 1 bis 65535</translation>
    </message>
</context>
<context>
    <name>SavePanel</name>
    <message>
        <source>- Quit and save -</source>
        <translation>- Speichern und beenden -</translation>
    </message>
    <message>
        <source>Quit and don&apos;t save</source>
        <translation>Beenden ohne Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quit season and go to main menu</source>
        <translation>Saison aufgeben, zum Hauptmenü</translation>
    </message>
    <message>
        <source>Enter save game name:</source>
        <translation>Name des Spielstands:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save and continue</source>
        <translation>Speichern, weiter</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>- Settings -</source>
        <translation>- Einstellungen -</translation>
    </message>
    <message>
        <source>Effects volume</source>
        <translation>Lautstärke der Effekte</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Lautstärke der Musik</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Use 3d race engine</source>
        <translation>3D-Rennen verwenden</translation>
    </message>
    <message>
        <source>Race start sequence</source>
        <translation>Startablauf des Rennens</translation>
    </message>
    <message>
        <source>&quot;Pass to &lt;name&gt;&quot; before each player&apos;s bets</source>
        <translation>„Weiter an &lt;Name&gt;“ vor jeder Wette</translation>
    </message>
    <message>
        <source>Sounds of the races, the events and the news</source>
        <translation>Klänge der Rennen, Ereignisse und Nachrichten</translation>
    </message>
    <message>
        <source>The intro music and the tunes</source>
        <translation>Die Intromusik und die Melodien</translation>
    </message>
    <message>
        <source>Off: the 2D race starts with the start signal, without the countdown</source>
        <translation>Aus: Das 2D-Rennen beginnt mit dem Startsignal, ohne Countdown</translation>
    </message>
    <message>
        <source>Before each human player&apos;s turn, a message says whose turn it is, so the others can look away</source>
        <translation>Vor dem Zug jedes menschlichen Spielers sagt eine Meldung, wer dran ist, damit die anderen wegsehen können</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The language the system is set to</source>
        <translation>Die Sprache, auf die das System eingestellt ist</translation>
    </message>
    <message>
        <source>Colour-blind-safe lane colours</source>
        <translation>Farbenblind-sichere Bahnfarben</translation>
    </message>
    <message>
        <source>The lanes&apos; saddle cloths in colours told apart with red-green colour blindness too</source>
        <translation>Die Satteldecken der Bahnen in Farben, die auch bei Rot-Grün-Schwäche zu unterscheiden sind</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>The pages and dialogs with their text at %1 percent</source>
        <translation>Die Seiten und Dialoge mit Text in %1 Prozent Größe</translation>
    </message>
    <message>
        <source>Race pace</source>
        <translation>Renntempo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast (2x)</source>
        <translation>Schnell (2x)</translation>
    </message>
    <message>
        <source>Result only</source>
        <translation>Nur Ergebnis</translation>
    </message>
    <message>
        <source>The cows run at their own pace</source>
        <translation>Die Kühe laufen in ihrem eigenen Tempo</translation>
    </message>
    <message>
        <source>The race runs twice as fast</source>
        <translation>Das Rennen läuft doppelt so schnell</translation>
    </message>
    <message>
        <source>No race window: the results come straight after the conditions</source>
        <translation>Kein Rennfenster: die Ergebnisse kommen gleich nach dem Zustand der Kühe</translation>
    </message>
    <message>
        <source>Network port</source>
        <translation>Netzwerk-Port</translation>
    </message>
</context>
<context>
    <name>Sim</name>
    <message>
        <source>Plays whole seasons of Pastura 3 headless and reports its balance</source>
        <translation>Spielt ganze Saisons von Pastura 3 ohne Fenster und berichtet, wie ausgewogen es ist</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>seasons to play</source>
        <translation>Anzahl der Saisons</translation>
    </message>
    <message>
        <source>seed of the run; season i plays from a seed made of it and i</source>
        <translation>Startwert des Laufs; Saison i spielt mit einem Startwert aus ihm und i</translation>
    </message>
    <message>
        <source>worker threads (default: every core)</source>
        <translation>Arbeits-Threads (Vorgabe: jeder Kern)</translation>
    </message>
    <message>
        <source>heats a season</source>
        <translation>Läufe pro Saison</translation>
    </message>
    <message>
        <source>computer players beside the four human bettors</source>
        <translation>Computerspieler neben den vier menschlichen Wettern</translation>
    </message>
    <message>
        <source>players start without a free cow</source>
        <translation>Spieler beginnen ohne geschenkte Kuh</translation>
    </message>
    <message>
        <source>write the figures as CSV to this file</source>
        <translation>die Zahlen als CSV in diese Datei schreiben</translation>
    </message>
    <message>
        <source>file name stem of the charts (.svg and .png)</source>
        <translation>Dateinamensstamm der Diagramme (.svg und .png)</translation>
    </message>
    <message>
        <source>draw no charts</source>
        <translation>keine Diagramme zeichnen</translation>
    </message>
    <message>
        <source>no progress bar</source>
        <translation>keine Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>%llu seasons in %.2f s on %u thread(s): %.0f seasons/s (seed %u)
</source>
        <translation>%llu Saisons in %.2f s auf %u Thread(s): %.0f Saisons/s (Startwert %u)
</translation>
    </message>
    <message>
        <source>: cannot be written</source>
        <translation>: kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>figures: %s
</source>
        <translation>Zahlen: %s
</translation>
    </message>
    <message>
        <source>chart: %s
</source>
        <translation>Diagramm: %s
</translation>
    </message>
    <message>
        <source>[%s%s] %3.0f%% %llu/%llu seasons, %.0f/s </source>
        <translation>[%s%s] %3.0f%% %llu/%llu Saisons, %.0f/s </translation>
    </message>
</context>
<context>
    <name>SimChart</name>
    <message>
        <source>Return per unit staked, by odds band</source>
        <translation>Auszahlung je Einheit Einsatz, nach Quotenbereich</translation>
    </message>
    <message>
        <source>paid back per 1 staked</source>
        <translation>ausgezahlt je 1 Einsatz</translation>
    </message>
    <message>
        <source>even money</source>
        <translation>Einsatz zurück</translation>
    </message>
    <message>
        <source>How often each skill wins, places and comes last</source>
        <translation>Wie oft jedes Können gewinnt, unter die ersten drei kommt und Letzte wird</translation>
    </message>
    <message>
        <source>% of its races</source>
        <translation>% seiner Rennen</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>first three</source>
        <translation>erste drei</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>skill %1</source>
        <translation>Können %1</translation>
    </message>
    <message>
        <source>Money at the end of a season</source>
        <translation>Geld am Ende einer Saison</translation>
    </message>
    <message>
        <source>mean money</source>
        <translation>mittleres Geld</translation>
    </message>
    <message>
        <source>mean at the end</source>
        <translation>Mittel am Ende</translation>
    </message>
    <message>
        <source>a human&apos;s start money</source>
        <translation>Startgeld eines Menschen</translation>
    </message>
</context>
<context>
    <name>SimReport</name>
    <message>
        <source>favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>longest odds</source>
        <translation>höchste Quote</translation>
    </message>
    <message>
        <source>random lane</source>
        <translation>Zufallsbahn</translation>
    </message>
    <message>
        <source>no bets</source>
        <translation>keine Wetten</translation>
    </message>
    <message>
        <source>win</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>one-two</source>
        <translation>Einlauf</translation>
    </message>
    <message>
        <source>%1 seasons, %2 heats</source>
        <translation>%1 Saisons, %2 Läufe</translation>
    </message>
    <message>
        <source>Return per unit staked (1.000 = even; house edge = 1 - return), by odds band</source>
        <translation>Auszahlung je Einheit Einsatz (1.000 = ausgeglichen; Vorteil der Bank = 1 - Auszahlung), nach Quotenbereich</translation>
    </message>
    <message>
        <source>odds</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>Vorteil</translation>
    </message>
    <message>
        <source>Skill at the start of the race: how often it wins, places (first three), comes last</source>
        <translation>Können beim Start des Rennens: wie oft es gewinnt, platziert ist (erste drei), Letzte wird</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>Können</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>places</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Money at the end of the season (human bettors stake %1 on a win bet a heat)</source>
        <translation>Geld am Ende der Saison (menschliche Wetter setzen %1 pro Lauf auf eine Siegwette)</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>mean start</source>
        <translation>Mittel Start</translation>
    </message>
    <message>
        <source>mean end</source>
        <translation>Mittel Ende</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>Tiefster</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>Höchster</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>pleite</translation>
    </message>
    <message>
        <source>computers</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>StuffToKnowPage</name>
    <message>
        <source>The advantages of owning a cow:</source>
        <translation>Die Vorteile einer eigenen Kuh:</translation>
    </message>
    <message>
        <source>You will win money when your cow is among the three first in a race heat.</source>
        <translation>Du gewinnst Geld, wenn deine Kuh in einem Lauf unter den ersten drei ist.</translation>
    </message>
    <message>
        <source>(Win = 20000, Second = 13000, Third = 7000) Note: Sometimes these are doubled </source>
        <translation>(Sieg = 20000, Zweite = 13000, Dritte = 7000) Achtung: Manchmal verdoppelt sich das </translation>
    </message>
    <message>
        <source>(double up heat).</source>
        <translation>(Doppellauf).</translation>
    </message>
    <message>
        <source>You will also be able to see the condition of cows you own before you start betting.</source>
        <translation>Außerdem siehst du vor dem Wetten die Verfassung deiner eigenen Kühe.</translation>
    </message>
    <message>
        <source>These are the possible cow conditions:</source>
        <translation>Diese Verfassungen kann eine Kuh haben:</translation>
    </message>
    <message>
        <source>Top form</source>
        <translation>Topform</translation>
    </message>
    <message>
        <source>Got a read mooohve on</source>
        <translation>Hat richtig Muuuumm</translation>
    </message>
    <message>
        <source>This cow must be send from hell</source>
        <translation>Diese Kuh kommt direkt aus der Hölle</translation>
    </message>
    <message>
        <source>Totaly stoned</source>
        <translation>Total bekifft</translation>
    </message>
    <message>
        <source>Going to the butcher</source>
        <translation>Reif für den Metzger</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Mental Hangover</source>
        <translation>Geistiger Kater</translation>
    </message>
    <message>
        <source>Looks sick</source>
        <translation>Sieht krank aus</translation>
    </message>
    <message>
        <source>Need a miracle to win</source>
        <translation>Gewinnt nur durch ein Wunder</translation>
    </message>
    <message>
        <source>Betting:</source>
        <translation>Wetten:</translation>
    </message>
    <message>
        <source>There are three types of bets:</source>
        <translation>Es gibt drei Arten von Wetten:</translation>
    </message>
    <message>
        <source>place - cow must be first, second or third</source>
        <translation>Platz - die Kuh muss Erste, Zweite oder Dritte werden</translation>
    </message>
    <message>
        <source>win - cow must win</source>
        <translation>Sieg - die Kuh muss gewinnen</translation>
    </message>
    <message>
        <source>1, 2 - first cow you choose must win and second cow must be second</source>
        <translation>1, 2 - die erste gewählte Kuh muss gewinnen, die zweite Zweite werden</translation>
    </message>
    <message>
        <source>For each bet type there is a limit of how much you can bet:</source>
        <translation>Für jede Wettart gibt es einen Höchsteinsatz:</translation>
    </message>
    <message>
        <source>place=150000, win=150000, 1,2=50000</source>
        <translation>Platz=150000, Sieg=150000, 1,2=50000</translation>
    </message>
    <message>
        <source>How the bets pay:</source>
        <translation>Was die Wetten auszahlen:</translation>
    </message>
    <message>
        <source>The stake is taken when you bet. A bet that comes in pays you back:</source>
        <translation>Der Einsatz wird beim Wetten abgezogen. Eine Wette, die aufgeht, zahlt:</translation>
    </message>
    <message>
        <source>win - the stake times the odds.</source>
        <translation>Sieg - den Einsatz mal die Quote.</translation>
    </message>
    <message>
        <source>      1000 on a cow at 4.00 that wins pays 4000.</source>
        <translation>      1000 auf eine Kuh zu 4,00, die gewinnt, zahlen 4000.</translation>
    </message>
    <message>
        <source>place - the stake times 70% of the odds; at odds of 1.50 or less, 1.1 times the stake.</source>
        <translation>Platz - den Einsatz mal 70 % der Quote; bei 1,50 oder weniger das 1,1-Fache des Einsatzes.</translation>
    </message>
    <message>
        <source>      1000 on a cow at 4.00 that comes third pays 2800; at 1.40 it pays 1100.</source>
        <translation>      1000 auf eine Kuh zu 4,00, die Dritte wird, zahlen 2800; zu 1,40 zahlen sie 1100.</translation>
    </message>
    <message>
        <source>1, 2 - the stake times twice the sum of both cows&apos; odds.</source>
        <translation>1, 2 - den Einsatz mal die doppelte Summe beider Quoten.</translation>
    </message>
    <message>
        <source>      1000 on a cow at 2.00 to win and one at 5.00 to come second pays 14000.</source>
        <translation>      1000 auf eine Siegerin zu 2,00 und eine Zweite zu 5,00 zahlen 14000.</translation>
    </message>
    <message>
        <source>A bet that does not come in is lost.</source>
        <translation>Eine Wette, die nicht aufgeht, ist verloren.</translation>
    </message>
    <message>
        <source>How the odds come about:</source>
        <translation>Wie die Quoten entstehen:</translation>
    </message>
    <message>
        <source>Every cow has a skill. Its odds for a heat are drawn from a range set by that skill:</source>
        <translation>Jede Kuh hat ein Können. Ihre Quote für einen Lauf wird aus einem Bereich gezogen, den das Können bestimmt:</translation>
    </message>
    <message>
        <source>the best cows run at about 1.2 to 2.6, the weakest at about 12 to 44.</source>
        <translation>die besten Kühe laufen zu etwa 1,2 bis 2,6, die schwächsten zu etwa 12 bis 44.</translation>
    </message>
    <message>
        <source>The odds know nothing of the cow&apos;s condition on the day: only owners see it before</source>
        <translation>Die Quoten wissen nichts von der Tagesform der Kuh: nur die Besitzer sehen sie vor</translation>
    </message>
    <message>
        <source>betting, and a tip (3000) tells you something about the heat.</source>
        <translation>dem Wetten, und ein Tipp (3000) verrät etwas über den Lauf.</translation>
    </message>
    <message>
        <source>Event offers:</source>
        <translation>Angebote:</translation>
    </message>
    <message>
        <source>Before a human player bets, someone may come with an offer: a medicine, a bribe,</source>
        <translation>Bevor ein Mensch wettet, kommt vielleicht jemand mit einem Angebot: eine Arznei, Bestechung,</translation>
    </message>
    <message>
        <source>an investment and more. Take it or leave it; what it brings is only known after.</source>
        <translation>eine Geldanlage und mehr. Annehmen oder nicht; was es bringt, zeigt sich erst danach.</translation>
    </message>
    <message>
        <source>For an investment you type the amount: at least 1 and no more than your money.</source>
        <translation>Für eine Geldanlage gibst du den Betrag ein: mindestens 1 und höchstens dein Geld.</translation>
    </message>
    <message>
        <source>Between heats the news can bring money, take it, or change your cows&apos; form.</source>
        <translation>Zwischen den Läufen können Nachrichten Geld bringen, Geld kosten oder die Form deiner Kühe ändern.</translation>
    </message>
    <message>
        <source>The cow market:</source>
        <translation>Der Kuhmarkt:</translation>
    </message>
    <message>
        <source>&quot;Buy/sell cow stocks&quot; on the game menu: choose a player, then a cow, then Buy or Sell.</source>
        <translation>„Kühe kaufen/verkaufen“ im Spielmenü: Spieler wählen, dann eine Kuh, dann Kaufen oder Verkaufen.</translation>
    </message>
    <message>
        <source>You buy a cow at its listed value and sell it back for that value less 1000</source>
        <translation>Du kaufst eine Kuh zu ihrem Listenwert und verkaufst sie zu diesem Wert minus 1000</translation>
    </message>
    <message>
        <source>(a cow worth 5000 brings 4000). A cow you own counts in your fortune at its value</source>
        <translation>(eine Kuh mit Wert 5000 bringt 4000). Eine eigene Kuh zählt mit ihrem Wert zu deinem Vermögen</translation>
    </message>
    <message>
        <source>and earns you prize money when it finishes among the first three.</source>
        <translation>und bringt Preisgeld, wenn sie unter die ersten drei kommt.</translation>
    </message>
    <message>
        <source>The computer players trade after every heat but the last.</source>
        <translation>Die Computerspieler handeln nach jedem Lauf außer dem letzten.</translation>
    </message>
    <message>
        <source>Keys (F1 shows them anywhere):</source>
        <translation>Tasten (F1 zeigt sie überall):</translation>
    </message>
    <message>
        <source>- Stuff to know -</source>
        <translation>- Wissenswertes -</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TopTenPage</name>
    <message>
        <source>- Top 10 cows - </source>
        <translation>- Die 10 besten Kühe - </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
