/*
 * Holds, in one constant table, every text the game's rules show a player: cow conditions, grid
 * headers and tips, page labels, charts, end-of-game awards, race commentary for screen readers,
 * file error messages, event offers, news and network messages. Each entry wraps its English text
 * in QT_TRANSLATE_NOOP under the single context "RuleText". That macro leaves the literal itself
 * in the table and lets Qt's extraction tools collect it for translators. Some entries carry one
 * or two extra strings of placeholder digits after the text. RuleTexts hands out the whole table,
 * in its written order, as a read-only span.
 */
#include "platform/rule_texts_qt.h"

#include <QtGlobal>

namespace pastura {

namespace {

// Every text the rules show a player, as the rules write it. %1, %2 ... stand
// for the names and numbers the rules put in; `asWritten` lists the ones
// shown exactly as the rules wrote them (a year is no sum of money).
constexpr RuleText kRuleTexts[] = {
    // The conditions a cow can be in.
    {QT_TRANSLATE_NOOP("RuleText", "top form")},
    {QT_TRANSLATE_NOOP("RuleText", "got a real moohve on")},
    {QT_TRANSLATE_NOOP("RuleText", "this cow is in a wierd mood")},
    {QT_TRANSLATE_NOOP("RuleText", "totally stoned")},
    {QT_TRANSLATE_NOOP("RuleText", "going to the butcher")},
    {QT_TRANSLATE_NOOP("RuleText", "average")},
    {QT_TRANSLATE_NOOP("RuleText", "mental hangover")},
    {QT_TRANSLATE_NOOP("RuleText", "looks sick")},
    {QT_TRANSLATE_NOOP("RuleText", "needs a miracle to win")},

    // The grids' headers and their tips.
    {QT_TRANSLATE_NOOP("RuleText", "Num.")},
    {QT_TRANSLATE_NOOP("RuleText", "Owner")},
    {QT_TRANSLATE_NOOP("RuleText", "Cow")},
    {QT_TRANSLATE_NOOP("RuleText", "Races")},
    {QT_TRANSLATE_NOOP("RuleText", "1st")},
    {QT_TRANSLATE_NOOP("RuleText", "2nd")},
    {QT_TRANSLATE_NOOP("RuleText", "3rd")},
    {QT_TRANSLATE_NOOP("RuleText", "10th")},
    {QT_TRANSLATE_NOOP("RuleText", "Odds")},
    {QT_TRANSLATE_NOOP("RuleText", "Form")},
    {QT_TRANSLATE_NOOP("RuleText", "W/S")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The cow's last five places, newest first: 3-1-7 came third, "
                       "then won, then seventh")},
    {QT_TRANSLATE_NOOP("RuleText", "Races won out of races run")},
    {QT_TRANSLATE_NOOP("RuleText", "Condition")},
    {QT_TRANSLATE_NOOP("RuleText", "Player")},
    {QT_TRANSLATE_NOOP("RuleText", "Place")},
    {QT_TRANSLATE_NOOP("RuleText", "Win")},
    {QT_TRANSLATE_NOOP("RuleText", "Won")},
    {QT_TRANSLATE_NOOP("RuleText", "Pos.")},
    {QT_TRANSLATE_NOOP("RuleText", "Name")},
    {QT_TRANSLATE_NOOP("RuleText", "Fortune")},
    {QT_TRANSLATE_NOOP("RuleText", "Cash")},
    {QT_TRANSLATE_NOOP("RuleText", "Price")},
    {QT_TRANSLATE_NOOP("RuleText", "Value")},
    {QT_TRANSLATE_NOOP("RuleText", "nr.")},
    {QT_TRANSLATE_NOOP("RuleText", "name")},
    {QT_TRANSLATE_NOOP("RuleText", "score")},
    {QT_TRANSLATE_NOOP("RuleText", "The lane of the cow in this heat, or its number in the herd")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The number of the player who owns the cow; empty when nobody does")},
    {QT_TRANSLATE_NOOP("RuleText", "The cow's name")},
    {QT_TRANSLATE_NOOP("RuleText", "Races the cow has run")},
    {QT_TRANSLATE_NOOP("RuleText", "Races the cow has won")},
    {QT_TRANSLATE_NOOP("RuleText", "Races the cow finished second")},
    {QT_TRANSLATE_NOOP("RuleText", "Races the cow finished third")},
    {QT_TRANSLATE_NOOP("RuleText", "Races the cow finished last")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Odds turn a stake into a payout: a winning stake of 1000 at odds 4.5 pays "
                       "4500.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "How the cow feels today; only its owner sees it before the bets")},
    {QT_TRANSLATE_NOOP("RuleText", "The player's name")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Place bet: first, second or third pays. Odds turn a stake into a payout: "
                       "a winning stake of 1000 at odds 4.5 pays 4500.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Win bet: only a win pays. Odds turn a stake into a payout: a winning "
                       "stake of 1000 at odds 4.5 pays 4500.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "One-two bet: the first cow must win and the second come second")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "What the heat paid the player: winning bets and prizes for owned cows")},
    {QT_TRANSLATE_NOOP("RuleText", "Position")},
    {QT_TRANSLATE_NOOP("RuleText", "Cash plus the market value of the player's cows")},
    {QT_TRANSLATE_NOOP("RuleText", "The player's money")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "What the cow costs. A player who sells gets its value less the 1000 "
                       "market fee the bank keeps")},
    {QT_TRANSLATE_NOOP("RuleText", "Place in the cow's latest race; 0 when it has not run yet")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Place in the cow's race %1 races back; 0 when it has run fewer"),
     "1"},

    // Labels the pages show.
    {QT_TRANSLATE_NOOP("RuleText", "Heat %1 of %2")},
    {QT_TRANSLATE_NOOP("RuleText", "Player: %1")},
    {QT_TRANSLATE_NOOP("RuleText", "Money: %1")},
    {QT_TRANSLATE_NOOP("RuleText", "Player: %1   Money: %2")},
    {QT_TRANSLATE_NOOP("RuleText", "%1, enter your bets")},
    {QT_TRANSLATE_NOOP("RuleText", "Pass to %1")},
    {QT_TRANSLATE_NOOP("RuleText", "place:")},
    {QT_TRANSLATE_NOOP("RuleText", "Win:")},
    {QT_TRANSLATE_NOOP("RuleText", "1, 2:")},
    {QT_TRANSLATE_NOOP("RuleText", "nr. %1  %2"), "1", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "50 (Full season)")},
    {QT_TRANSLATE_NOOP("RuleText", "Autosave")},
    {QT_TRANSLATE_NOOP("RuleText", "- COW MARKET NEWS -")},
    {QT_TRANSLATE_NOOP("RuleText", "%1 sold the cow, %2")},
    {QT_TRANSLATE_NOOP("RuleText", "%1 bought the cow, %2")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Place: your cow must finish first, second or third. It pays the stake "
                       "times 70% of the odds, or 1.1 times the stake when the odds are 1.5 or "
                       "less. At most 150000.")},
    {QT_TRANSLATE_NOOP(
        "RuleText", "Win: your cow must win. It pays the stake times the odds. At most 150000.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "1, 2: the first cow you name must win and the second must come second. "
                       "It pays the stake times twice the sum of both odds. At most 50000.")},

    // The charts of the night and of a cow's form.
    {QT_TRANSLATE_NOOP("RuleText", "Money after each heat")},
    {QT_TRANSLATE_NOOP("RuleText", "Fortune after each heat")},
    {QT_TRANSLATE_NOOP("RuleText", "Heat")},
    {QT_TRANSLATE_NOOP("RuleText", "No game in progress.")},
    {QT_TRANSLATE_NOOP("RuleText", "Places in the last ten races")},
    {QT_TRANSLATE_NOOP("RuleText", "Races ago")},
    {QT_TRANSLATE_NOOP("RuleText", "No races yet.")},

    // The awards at the end of a game: %1 a player, the heats as written,
    // the kind of bet a rules' text of its own.
    {QT_TRANSLATE_NOOP("RuleText", "Biggest single payout")},
    {QT_TRANSLATE_NOOP("RuleText", "Longest odds that won")},
    {QT_TRANSLATE_NOOP("RuleText", "Best heat")},
    {QT_TRANSLATE_NOOP("RuleText", "Worst heat")},
    {QT_TRANSLATE_NOOP("RuleText", "Most loyal backer")},
    {QT_TRANSLATE_NOOP("RuleText", "Nothing was paid out.")},
    {QT_TRANSLATE_NOOP("RuleText", "No bet won.")},
    {QT_TRANSLATE_NOOP("RuleText", "No heat was run.")},
    {QT_TRANSLATE_NOOP("RuleText", "Nobody backed one cow twice.")},
    {QT_TRANSLATE_NOOP("RuleText", "1, 2")},
    {QT_TRANSLATE_NOOP("RuleText", "owner's prize")},
    {QT_TRANSLATE_NOOP("RuleText", "%1: %2 from %3 (%4) in heat %5"), "5", "4"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: %2 at %3 (%4) in heat %5"), "5", "4"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: %2 in heat %3, paid by %4"), "3"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: %2 in heat %3, backing %4"), "3"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: %2 in heat %3"), "3"},
    {QT_TRANSLATE_NOOP("RuleText", "%1 backed %2 in %3 heats (%4)"), "4"},
    {QT_TRANSLATE_NOOP("RuleText", "Since the game was loaded after heat %1."), "1"},

    // What the race says to a screen reader; %1 and the others are the
    // line-up's names ("3. Daisy").
    {QT_TRANSLATE_NOOP("RuleText", "They're off!")},
    {QT_TRANSLATE_NOOP("RuleText", "First quarter: %1 leads, then %2, then %3.")},
    {QT_TRANSLATE_NOOP("RuleText", "Half way: %1 leads, then %2, then %3.")},
    {QT_TRANSLATE_NOOP("RuleText", "Three quarters: %1 leads, then %2, then %3.")},
    {QT_TRANSLATE_NOOP("RuleText", "Finishing order:")},
    {QT_TRANSLATE_NOOP("RuleText", "1st %1")},
    {QT_TRANSLATE_NOOP("RuleText", "2nd %1")},
    {QT_TRANSLATE_NOOP("RuleText", "3rd %1")},
    {QT_TRANSLATE_NOOP("RuleText", "4th %1")},
    {QT_TRANSLATE_NOOP("RuleText", "5th %1")},
    {QT_TRANSLATE_NOOP("RuleText", "6th %1")},
    {QT_TRANSLATE_NOOP("RuleText", "7th %1")},
    {QT_TRANSLATE_NOOP("RuleText", "8th %1")},
    {QT_TRANSLATE_NOOP("RuleText", "9th %1")},
    {QT_TRANSLATE_NOOP("RuleText", "10th %1")},

    // What the error box says when an operation fails: %1 is the file, as
    // written; the system's reason (%2 after "cannot be read: " and the
    // like) is one of the reasons below, translated in turn.
    {QT_TRANSLATE_NOOP("RuleText", "%1: file not found"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot be written"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot be written: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot be read: permission denied"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot be read: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot be opened: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot be made: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot be entered: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot write: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot set permissions: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot flush to disk: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot replace: %2"), "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: cannot create a temporary file in %2: %3"), "123", "3"},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1: was written, but its folder could not be flushed to disk (%2); the "
                       "new content may be lost if the power fails now"),
     "12", "2"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is write-protected"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is a loop of symbolic links"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is a link to a file that does not exist (%2)"), "12"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is a folder, not a file"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is a named pipe, not a file"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is a device, not a file"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is a socket, not a file"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is not a regular file"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is %2 bytes, expected at least %3"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is %2 bytes, more than the %3 bytes it may have"), "1"},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1: could not be loaded nor moved aside, so it is not written over; move "
                       "or remove it, then try again"),
     "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is damaged: it holds no game"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: is damaged: heat %2 of %3"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: slot %2 is damaged: %3 players"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "%1: slot %2 is damaged: no human player"), "1"},
    // A file that could not be loaded and what became of it: %1 is one of
    // the problems above.
    {QT_TRANSLATE_NOOP("RuleText", "%1. It was moved aside as %2."), "2", "1"},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1. It could not be moved aside (%2), so the game will not write over "
                       "it."),
     "2", "12"},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1. It is a link to %2, which the game does not move aside, so it will "
                       "not write over it; remove the link to start afresh."),
     "2", "1"},
    // The system's reasons a file could not be used, as the game writes
    // them: the C library's words with a small first letter.
    {QT_TRANSLATE_NOOP("RuleText", "permission denied")},
    {QT_TRANSLATE_NOOP("RuleText", "operation not permitted")},
    {QT_TRANSLATE_NOOP("RuleText", "no space left on device")},
    {QT_TRANSLATE_NOOP("RuleText", "disk quota exceeded")},
    {QT_TRANSLATE_NOOP("RuleText", "read-only file system")},
    {QT_TRANSLATE_NOOP("RuleText", "input/output error")},
    {QT_TRANSLATE_NOOP("RuleText", "no such file or directory")},
    {QT_TRANSLATE_NOOP("RuleText", "not a directory")},
    {QT_TRANSLATE_NOOP("RuleText", "is a directory")},
    {QT_TRANSLATE_NOOP("RuleText", "file exists")},
    {QT_TRANSLATE_NOOP("RuleText", "file name too long")},
    {QT_TRANSLATE_NOOP("RuleText", "file too large")},
    {QT_TRANSLATE_NOOP("RuleText", "too many open files")},
    {QT_TRANSLATE_NOOP("RuleText", "too many levels of symbolic links")},
    {QT_TRANSLATE_NOOP("RuleText", "device or resource busy")},
    {QT_TRANSLATE_NOOP("RuleText", "There was not enough memory to finish the operation.")},
    {QT_TRANSLATE_NOOP("RuleText", "An unexpected error ended the operation.")},
    {QT_TRANSLATE_NOOP("RuleText", "An unknown error ended the operation.")},

    // Messages and questions.
    {QT_TRANSLATE_NOOP("RuleText", "You don't have that kinda money")},
    {QT_TRANSLATE_NOOP("RuleText", "Maximum bet on place is 150000")},
    {QT_TRANSLATE_NOOP("RuleText", "Maximum bet on win is 150000")},
    {QT_TRANSLATE_NOOP("RuleText", "Maximum bet on 1,2 is 50000 ")},
    {QT_TRANSLATE_NOOP("RuleText", "Incorrect cow number, must be 1 to 10.")},
    {QT_TRANSLATE_NOOP("RuleText", "here is your tip, you wasted your money hahahaha  ")},
    {QT_TRANSLATE_NOOP("RuleText", "Double up heat!")},
    {QT_TRANSLATE_NOOP("RuleText", "Atleast one player has to be human.")},
    {QT_TRANSLATE_NOOP("RuleText", "One or more names are empty.")},
    {QT_TRANSLATE_NOOP("RuleText", "A name holds a character that cannot be shown.")},
    {QT_TRANSLATE_NOOP("RuleText", "no record of last heat")},
    {QT_TRANSLATE_NOOP("RuleText", "your cow stable is full!!")},
    {QT_TRANSLATE_NOOP("RuleText", "This cow is already owned by someone else")},
    {QT_TRANSLATE_NOOP("RuleText", "You do not have the money for it")},
    {QT_TRANSLATE_NOOP("RuleText", "You don't own that cow!")},
    {QT_TRANSLATE_NOOP("RuleText", "This game is empty")},
    {QT_TRANSLATE_NOOP("RuleText", "What kind of investment is that!")},
    {QT_TRANSLATE_NOOP("RuleText", "Are you sure you wanna clear highscore?")},
    {QT_TRANSLATE_NOOP("RuleText", "Are you sure you wanna reset and randomize all cow skills?")},
    {QT_TRANSLATE_NOOP("RuleText", "Are you sure you wanna restore original cow names?")},
    {QT_TRANSLATE_NOOP("RuleText", "Are you sure you wanna clear save games?")},
    {QT_TRANSLATE_NOOP("RuleText", "Quit Pastura now? The game in progress will be lost.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Give up this season and go to the main menu? The game in progress will "
                       "be lost.")},
    {QT_TRANSLATE_NOOP("RuleText", "%1: file not found.")},
    {QT_TRANSLATE_NOOP("RuleText", "%1 already exists. Do you want to replace it?")},

    // The event offers: what is said, the answers to choose, what comes of it.
    {QT_TRANSLATE_NOOP("RuleText", "A sleezy pimp type guy tells you:")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "\"I know you've been cheating with your taxes and I have proof, but %1 "
                       "will make me forget all about it.\"")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "You pay the sleezy pimp %1. He smiles at you and says \"I'll be seeing "
                       "you around\".")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "You ignore the sleezy pimp and nothing happens, a good thing you didn't "
                       "pay that lowlife punk\".")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "You ignore the sleezy pimp and an hour later you get a nasty visit from "
                       "the tax office, which costs you 250000\".")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Unfortunatly the pimp had some backup, so your stable boys got beat up. "
                       "It will cost you 50000 in medical help and a tax bill at 250000.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "You stable boys return home after teaching that no good punk some "
                       "manners.")},
    {QT_TRANSLATE_NOOP("RuleText", "They scared him stright and looted %1 from him.")},
    {QT_TRANSLATE_NOOP("RuleText", "Don Divezede the local mobster tells you:")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "\"I have a special offer for you my son, we can fix up one of the cows "
                       "with a very bad stomach this race, it will cost you %1 are you "
                       "interested?\"")},
    {QT_TRANSLATE_NOOP("RuleText", "Choose cow")},
    {QT_TRANSLATE_NOOP("RuleText", "\"Not many dare to turn down my offers\".")},
    {QT_TRANSLATE_NOOP("RuleText", "You get a reward of 30000.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Don is still free and you have to pay him %1 to prevent him from hurting "
                       "you.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Bad news, your cow have been beaten up and Don is still free.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Bad news, your cows have been beaten up and Don is still free.")},
    {QT_TRANSLATE_NOOP("RuleText", "\"Everything went smooth\".")},
    {QT_TRANSLATE_NOOP("RuleText", "\"The attempt failed\".")},
    {QT_TRANSLATE_NOOP("RuleText", "Doctor S. Duvovez, A german scientist tells you:")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "\"I have developed a new wonder medicine for cows which make them faster "
                       "and is fully legal,")},
    {QT_TRANSLATE_NOOP("RuleText", "I will sell it to you for %1\".")},
    {QT_TRANSLATE_NOOP("RuleText", "The doctor takes a zip of the medicine and")},
    {QT_TRANSLATE_NOOP("RuleText", "says \"You don't know what your missing *hic* \".")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Whoa! the new wonder medicine seem to have improved all of you cows!.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Arrgh! the new wonder medicine seem to have made all of you cows worse!.")},
    {QT_TRANSLATE_NOOP("RuleText", "Hmm! the wonder midicine doesn't seem have an effect.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "You get the chance to bribe the programmer of this game, to get a little "
                       "extra something.")},
    {QT_TRANSLATE_NOOP("RuleText", "Good choice else he'll never get anything ")},
    {QT_TRANSLATE_NOOP("RuleText", "finished.")},
    {QT_TRANSLATE_NOOP("RuleText", "He gives you 50000 and takes your cow %1.")},
    {QT_TRANSLATE_NOOP("RuleText", "He's too lazy.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "He gets angry at the suggestion and take half you money! OUCH")},
    {QT_TRANSLATE_NOOP("RuleText", "He gives you 40000.")},
    {QT_TRANSLATE_NOOP("RuleText", "He gives you the cow, %1.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "A farmer offers his help to abuse the new government rules for cow "
                       "stables. For this he wants 11000.")},
    {QT_TRANSLATE_NOOP("RuleText", "You conclude that the farmer's credibility")},
    {QT_TRANSLATE_NOOP("RuleText", "is probably none existing.")},
    {QT_TRANSLATE_NOOP("RuleText", "That money was well spend, you earn %1.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Oops, apparently the authorities wasn't sleeping today, you get fined "
                       "25000.")},
    {QT_TRANSLATE_NOOP("RuleText", "Now that was a waste of money.")},
    {QT_TRANSLATE_NOOP("RuleText", "The farmer chickened out before he even got the money.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "A man in a worn out suit offers you to join a game of Polish "
                       "cow-roulette. He wants you to bring your cow, %1")},
    {QT_TRANSLATE_NOOP("RuleText", "\"What a shame\" the man says.")},
    {QT_TRANSLATE_NOOP("RuleText", "You win the cow, %1!")},
    {QT_TRANSLATE_NOOP("RuleText", "You lose your cow, %1!")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Your accountant says he has found a new way to avoid paying full tax. Do "
                       "you want to try this?")},
    {QT_TRANSLATE_NOOP("RuleText", "\"You decline his offer and leave his office.")},
    {QT_TRANSLATE_NOOP("RuleText", "You don't earn or lose anything!")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Whoops! it seems the tax trick wasn't a good idea... you have to pay %1 "
                       "to the government in penalty tax!")},
    {QT_TRANSLATE_NOOP("RuleText", "You \"earn\" %1")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Two wierdos has kidnapped your cow %1 and want ransom for 15000")},
    {QT_TRANSLATE_NOOP("RuleText", "You get your cow back.")},
    {QT_TRANSLATE_NOOP("RuleText", "You get your cow back but it seems to be in worse shape now.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "You get your cow back and it seems to be faster now after resting!")},
    {QT_TRANSLATE_NOOP("RuleText", "You lose both your money and %1!")},
    {QT_TRANSLATE_NOOP("RuleText", "They got away with it and sold your cow at the black market.")},
    {QT_TRANSLATE_NOOP("RuleText", "They got scared and gave you your cow back.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The police busted them and you got your cow back and a reward of 5000.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Gromwald offers to train your cows with his own new unique cow training "
                       "program. It will cost you: %1")},
    {QT_TRANSLATE_NOOP("RuleText", "Oh well.")},
    {QT_TRANSLATE_NOOP("RuleText", "The training program was a success!")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "Disaster! his training program really sucked and made things worse.")},
    {QT_TRANSLATE_NOOP("RuleText", "The training program doesn't seem to improve anything.")},
    {QT_TRANSLATE_NOOP("RuleText", "The training program seems to have helped.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "A salesman offers you to invest in a new promising company, which is "
                       "developing state of the art cowbells.")},
    {QT_TRANSLATE_NOOP("RuleText", "How much money do you want to invest??")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "As he leaves your office you swear you hear someone imitate a chicken "
                       "sound.")},
    {QT_TRANSLATE_NOOP("RuleText", "The investment didn't pay off anything.")},
    {QT_TRANSLATE_NOOP("RuleText", "The investment wasn't that good, you end up with %1.")},
    {QT_TRANSLATE_NOOP("RuleText", "The company was declared bankrupt, you lost your investment!")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The investment earned you a little extra, you end up with %1.")},
    {QT_TRANSLATE_NOOP("RuleText", "The investment was a major success!!, you end up with %1.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "A thief offers you to \"borrow\" some money from one of the other "
                       "players for 7000, interested?")},
    {QT_TRANSLATE_NOOP("RuleText", "\"Ok no problem, nice office you got here.\"")},
    {QT_TRANSLATE_NOOP("RuleText", "Choose player")},
    {QT_TRANSLATE_NOOP("RuleText", "You stole %1 from %2.")},
    {QT_TRANSLATE_NOOP("RuleText", "You never hear anything from the thief.")},
    {QT_TRANSLATE_NOOP("RuleText", "%1 caught your thief and you have to pay a fine of %2.")},
    {QT_TRANSLATE_NOOP("RuleText", "Pay the little sleezy punk")},
    {QT_TRANSLATE_NOOP("RuleText", "Ignore him")},
    {QT_TRANSLATE_NOOP("RuleText", "Send your stable boys to kick his ass")},
    {QT_TRANSLATE_NOOP("RuleText", "Yes I'm interested")},
    {QT_TRANSLATE_NOOP("RuleText", "No, but thanks for the offer")},
    {QT_TRANSLATE_NOOP("RuleText", "Report him to the police")},
    {QT_TRANSLATE_NOOP("RuleText", "Buy it")},
    {QT_TRANSLATE_NOOP("RuleText", "Don't buy")},
    {QT_TRANSLATE_NOOP("RuleText", "Do it!")},
    {QT_TRANSLATE_NOOP("RuleText", "No I'm a wuss")},
    {QT_TRANSLATE_NOOP("RuleText", "Take his offer")},
    {QT_TRANSLATE_NOOP("RuleText", "Ignore his offer")},
    {QT_TRANSLATE_NOOP("RuleText", "Join")},
    {QT_TRANSLATE_NOOP("RuleText", "No way!")},
    {QT_TRANSLATE_NOOP("RuleText", "Yes")},
    {QT_TRANSLATE_NOOP("RuleText", "No")},
    {QT_TRANSLATE_NOOP("RuleText", "Pay them")},
    {QT_TRANSLATE_NOOP("RuleText", "Report them")},
    {QT_TRANSLATE_NOOP("RuleText", "Not interested")},
    {QT_TRANSLATE_NOOP("RuleText", "Lets invest!")},
    {QT_TRANSLATE_NOOP("RuleText", "Yes!")},
    {QT_TRANSLATE_NOOP("RuleText", "No!")},

    // The news.
    {QT_TRANSLATE_NOOP("RuleText", "%1, you have been robbed!! half of your money is missing!!")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, you have won the national lottery! you won the incredible amount of "
                       "%2.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your grandfather won the local bingo, %2 is now in your stable.")},
    {QT_TRANSLATE_NOOP("RuleText", "%1, one of your cows is missing! %2, is gone!")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, the cow training camp have paid  off well, %2 is now a better cow.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow %2, is among the \"Best Cows Of The Month\" selected by Raz "
                       "Uve Dazudize.")},
    {QT_TRANSLATE_NOOP("RuleText", "as a reward you receive 25000.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow %2, was in an interview by Raz Uve Dazudize. You get paid "
                       "15000 as a fee.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, some punks have tipped over your cow %2 during the night. You spend "
                       "10000 on cow therapy.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow %2 was stand-in in a new Zelvina video, you get a fee of "
                       "14000 for it.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow %2 has started dating one from Dravelads. This has made it "
                       "more happy and improved it's racing form.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow %2 fell of the catwalk during a fashion show. This has made "
                       "it's racing form worse.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow trainer has been involved in a nasty drug scandal, you "
                       "spend 15000 on hiring a new one.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, Raravived Radaviru has struck again, this time your cow, %2 was the "
                       "victim of his \"sexual needs\". This has made it's racing form worse.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, you manage to sell your fine vintage milk from %2 at an auction. You "
                       "earn %3."),
     "2"},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow %2 have been to a party at Krobny's place and the hangovers "
                       "has made it's racing form worse.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your cow %2 has been the victim of sexual harassment by an american "
                       "singer. You sue him in court and earn %3.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, you hosted a Zoruv Oroz concert in your stable, and earned %2")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your stableboy have become a rapstar, it will cost you 10000 to find "
                       "and hire a new one.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your stableboy tried to become a rapstar but failed, but the music "
                       "improved the mood of your cow.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, your stableboy tried to become a rapstar but failed, but the music "
                       "improved the mood of your cows.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "it is tax time!! all players, with more then 100000 pays 27 percent to "
                       "the authorities.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "%1, since you seem to be the poorest player, some kind old people have "
                       "donated 30000 to you.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "the authorities give all players who are kinda broke 6000 in social "
                       "welfare.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "nasty cow virus!! every player pays 4000 per cow unless they are broke.")},

    // Playing across machines: joining, hosting and the connection.
    {QT_TRANSLATE_NOOP("RuleText", "The room code is six letters.")},
    {QT_TRANSLATE_NOOP("RuleText", "Only the host can save a game played across machines.")},
    {QT_TRANSLATE_NOOP("RuleText", "Are you sure you want to hand %1's turn to the computer?")},
    {QT_TRANSLATE_NOOP("RuleText", "Your turn was handed to the computer.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The game stopped listening to the room: it sent one error after "
                       "another.")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The connection to the game is lost. The game tries to reach it again.")},
    // The reason is the system's, or the game's own when it has one.
    {QT_TRANSLATE_NOOP("RuleText",
                       "The connection to the game is lost (%1). The game tries to reach it "
                       "again."),
     "", "1"},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The game cannot be reached (%1). Check the address; the game tries "
                       "again."),
     "", "1"},
    {QT_TRANSLATE_NOOP("RuleText", "the room sent a message over 16 MB, more than a game takes")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "The game cannot be hosted on port %1: another program may use it. "
                       "Choose another port in the settings."),
     "1"},
    {QT_TRANSLATE_NOOP("RuleText", "type the address of the game, such as 192.168.1.20:%1"), "1"},
    {QT_TRANSLATE_NOOP("RuleText", "an address holds no spaces")},
    {QT_TRANSLATE_NOOP("RuleText", "a game's address starts with ws:// or wss://")},
    {QT_TRANSLATE_NOOP("RuleText", "an address with a path starts with ws:// or wss://")},
    {QT_TRANSLATE_NOOP("RuleText", "the address's [ has no ]")},
    {QT_TRANSLATE_NOOP("RuleText", "only a port may follow the address")},
    {QT_TRANSLATE_NOOP("RuleText", "the address in [ ] is no IPv6 address")},
    {QT_TRANSLATE_NOOP("RuleText", "the port after the : is missing")},
    {QT_TRANSLATE_NOOP("RuleText",
                       "the address needs a computer's name or number before the port")},
    {QT_TRANSLATE_NOOP("RuleText", "the port is a number from 1 to 65535")},
};

}  // namespace

// Returns a view over the whole table rather than a copy. The array is constexpr with static
// storage, so the span stays valid for the whole run of the program, and no caller can change an
// entry through it. The span's size is the table's entry count, and its order is the order written
// above. Adding, removing or moving an entry therefore shifts the position of every entry after
// it. Code that picks a text by its position has to change with the table.
std::span<const RuleText> RuleTexts() {
  // The array converts implicitly to a span of dynamic extent. To translate an entry at run time,
  // code must pass the same context, "RuleText", that QT_TRANSLATE_NOOP recorded; under any other
  // context Qt finds no translation and the English text is shown. Under that one context, two
  // entries with identical source text would share a single translation. So near-duplicates such
  // as "%1: file not found" and "%1: file not found.", or "1, 2:" and "1, 2", differ by
  // punctuation and stay separate entries.
  return kRuleTexts;
}

}  // namespace pastura
