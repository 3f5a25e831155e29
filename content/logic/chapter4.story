# The Observatory. The silver thread has tied the evening star down, and Idris's telescope is in no state to find it.

item chalk "Chalk"
item lens "Telescope lens"
object thread2 AddPlaceObjectToPage=0

start: jot threads


location 1 summit "Summit" ambient=breeze
item disc "Brass dial"
coin coin
object stone "“First the owl wakes, then the moon climbs, and last the star keeps watch.”"
object banner "Seven stars on a blue field. Somebody has lately unpicked one."
object moon "The moon of the verse, climbing as it should."
# The dome says what it is while its shutter is shut, and once the shutter has been folded open.
object dome
test dome_open: dome.shutter hidden
click dome: fire dome_open
on dome_open: say "Idris’s dome, its shutter folded open to the night."
otherwise dome_open: say "Idris’s dome, shut fast against the snow. The door below is the way in."
# The dome and the stone look as if they might take what the rooms within want: they send it in.
use chalk on dome again keep CountThisQuest=false DisableHint=true: say "Not the dome: the chalk is for Idris’s slate, in the chart room."
use lens on dome again keep CountThisQuest=false DisableHint=true: say "The lens goes in the telescope inside the dome: up the stairs from the chart room."
use chalk on stone again keep CountThisQuest=false DisableHint=true: say "The verse is carved already. The chalk is for Idris’s slate, in the chart room."
object figure
test figure_whole: gallery.lattice hidden
click figure: fire figure_whole
on figure_whole: say "The figure still shows five stars. Its sixth keeps watch again, from our balcony."
otherwise figure_whole: say "A figure of six stars with only five in it. One has gone out of the sky."

enter summit once:
    wait 0.6
    wren "Odile never could paint the cold, thank goodness. The silver thread went in under that dome."
    wren "A verse on that stone: “First the owl wakes, then the moon climbs, and last the star keeps watch.” Somebody has a poor memory for locks."
    jot chapter4_arrival, note chapter4_verse
click door: go lock
# The dial goes on the door's spindle, close up: used on the door in the room, it is set on there at once.
use disc on door again CountThisQuest=false DisableHint=true: go lock, fire dial_set
click doorway: go charts


close-up 5 lock of=summit
object spindle "A bare spindle. The dial must have rolled away."
object dial Class=CQuestCircleObject CircleNumHours=8 StartHour=0 CircleAnswer1=3 CircleAnswer2=6 CircleAnswer3=1
object light1 light2 light3 inactive
object sockets "Three dark sockets, one for each sign of the verse."
use disc on sockets again keep CountThisQuest=false DisableHint=true: say "Not in the sockets: the dial goes on the bare spindle."
object skip Class=CQuestSkipButtonObject
lock dial_lock CQuestLogicObjectChapter4CircleLock CustomParamMain1=@dial CustomParamMain2=@dial CustomParamObj*=@light1,@light2,@light3 ActivePageName=chapter4_verse MissMessageTextID="Not that sign, or not yet: the verse on the stone gives the order."

# The dial lies elsewhere, so the lock cannot begin here: the door says what it wants the first time all the same.
enter lock once: say "Three signs in turn open this door, once its dial is back on the spindle."
# Set on here or from the door, the dial does the same; the lock stands for the task either way.
any dial_set
use disc on spindle CountThisQuest=false: fire dial_set
on dial_set:
    sound clink, disable spindle, begin dial_lock, show skip, show band_set fade=0
    say "Drag the dial round, and let go when the right sign is under the pointer."
click skip: skip dial_lock
won dial_lock:
    sound unlock, disable dial summit.door, hide skip fade=0, show doorway
    wait 2.5, go summit, say "Owl, moon and star, and the lock gives. The door swings open."


location 2 charts "Chart Room" back=summit ambient=clockwork
coin coin
object orrery "Six planets, and a seventh that is a pickled onion."
object star_list "Nine thousand and ninety-five stars, in Idris’s smallest hand."
object desk_done hidden "Idris’s instruments. The chalk was the only thing of use."
use lens on desk_done again keep CountThisQuest=false DisableHint=true: say "Not among his instruments: the lens goes in the telescope, up the stairs in the dome."
object window
test sky_whole: gallery.lattice hidden
test sky_read: dome.gallery_door visible
click window: fire sky_whole
on sky_whole: say "Snow, and stars. The one that was missing keeps watch again, up over the balcony."
otherwise sky_whole: fire sky_read
on sky_read: say "Snow, and a gap where a star ought to be. Its silver line runs down to the balcony."
otherwise sky_read: say "Snow, and a sky with a gap in it where a star ought to be. The telescope will show me where."
object left_sconce right_sconce "They light the charts, and they are fixed to the wall. Nothing here wants a flame."
object candle "Idris reads his star list by it. Nothing in this room wants a flame."
object drawer "Pencil stubs, and page after page of counts that all stop at nine thousand and ninety-five."

enter charts once:
    wait 0.6
    astronomer "Nine thousand and ninety-five. There should be ninety-six! Have you come about the evening star?"
    wren "About a silver thread. I think that where one is, the other will be."
    astronomer "Then we need the telescope. Its lens is quite safe: I locked it behind my slate, with six signs that only I could guess."
    wren "You have pinned them up beside it."
    astronomer "One forgets. I have also lost the chalk, and shut the dome against the draught."
    note chapter4_idris
# What Idris says follows what is left to do.
test idris_free: gallery.lattice hidden
test idris_star: dome.gallery_door visible
test idris_ready: dome.eyepiece visible
test idris_glass: dome.glass visible
test idris_lens: slate_open visible
click idris: fire idris_free
on idris_free: astronomer "She is back in the sky, I saw her rise! Now bring that thread here to me."
otherwise idris_free: fire idris_star
on idris_star: astronomer "On our own balcony, all along? Then set her free, and bring that thread here to me."
otherwise idris_star: fire idris_ready
on idris_ready: astronomer "My telescope is ready! Look through the eyepiece, and find me my ninety-sixth."
otherwise idris_ready: fire idris_glass
on idris_glass: astronomer "The lens is in? Then the shutter: I shut the dome against the draught."
otherwise idris_glass: fire idris_lens
on idris_lens: astronomer "You have my lens! It goes in the telescope, up in the dome."
otherwise idris_lens: astronomer "Chalk on the desk, signs on the slate, lens in the telescope. Now I have lost count again."
use chalk on idris again keep CountThisQuest=false DisableHint=true: say "Idris would rather not be drawn on. The chalk is for his slate."
use lens on idris again keep CountThisQuest=false DisableHint=true: say "Idris wants his lens in the telescope, up in the dome."
click blackboard: go slate
# The chalk is for the slate close up: used on it in the room, it takes to the slate there at once.
use chalk on blackboard again CountThisQuest=false DisableHint=true: go slate, fire slate_chalked
use lens on blackboard again keep CountThisQuest=false DisableHint=true: say "Not the slate: the lens goes in the telescope, up in the dome."
use thread on blackboard again keep CountThisQuest=false DisableHint=true: say "Not the slate: the thread is for Idris himself."
click stairs: go dome

use thread on idris:
    sound fanfare, jot thread2
    astronomer "Nine thousand and ninety-six! And this was holding her down? It is as fine as starlight."
    wren "It is starlight, mostly. Did you see a woman pass, with paint on her sleeve?"
    astronomer "Through the telescope, four frames off. She was shouting something about her apprentice. It looked like praise."
    wait 0.5, end

scene 1 clutter back=charts
search instruments from=desk:
    star1 star2 star3, compass, spyglass, hourglass, watch, feather, teacup, owl, key, snail, crescent "Crescent moon"
won instruments: take chalk, show charts.desk_done


close-up 6 slate of=charts
object bg
test slate_chalk: charts.desk_done visible
click bg: fire slate_chalk
on slate_chalk: say "A clean slate, and the chalk to draw on it is in my pocket."
otherwise slate_chalk: say "A clean slate. I need something to draw with: Idris lost his chalk, perhaps in the clutter on his desk."
# The card shows its signs only once the slate is chalked; until the chalk is found it says where to look.
object card
test card_chalk: charts.desk_done visible
click card: fire card_chalk
on card_chalk: say "The card stays blank until chalk touches the slate, and the chalk is in my pocket."
otherwise card_chalk: say "The card stays blank until chalk touches the slate. Idris lost his: it may lie in the clutter on his desk."
object rings "Six empty rings, one for each sign on the card."
# The chalk is taken by the slate itself; the card and the rings send it there.
use chalk on card again keep CountThisQuest=false DisableHint=true: say "Not the card: the chalk goes on the slate itself, to copy its signs."
use chalk on rings again keep CountThisQuest=false DisableHint=true: say "Not the rings: the chalk goes on the slate itself, to copy the signs."
object board Class=CQuestDrawingObject
object emblem1 emblem2 emblem3 emblem4 emblem5 emblem6 inactive
object sample1 sample2 sample3 sample4 sample5 sample6 inactive
object skip Class=CQuestSkipButtonObject
lock signs CQuestLogicObjectChapter4DrawingLock CustomParamMain1=@board CustomParamObj*=@emblem1,@emblem2,@emblem3,@emblem4,@emblem5,@emblem6 CustomParam2Obj*=@sample1,@sample2,@sample3,@sample4,@sample5,@sample6 MissMessageTextID="Not quite the sign on the card. Again, in one stroke."

enter slate once: say "Six signs to copy on the slate in chalk, one at a time."
# Used here or from the room, the chalk does the same; the lock stands for the task either way.
any slate_chalked
use chalk on bg CountThisQuest=false: fire slate_chalked
on slate_chalked:
    sound scrub, disable bg card rings, show board skip, begin signs
    say "Copy the sign on the card in one stroke: hold the button and draw."
click skip: skip signs
won signs:
    sound unlock, hide skip fade=0, hide board, show recess charts.slate_open fade=0.8
    wait 1, take lens
    wait 1.5, go charts, say "The slate swings open on its hollow, and gives up Idris’s lens."


location 3 dome "Dome" back=charts ambient=breeze
coin coin
object telescope
test lensed: glass visible
click telescope: fire lensed
on lensed: say "Its lens is back where it belongs. Idris will sleep tonight."
otherwise lensed: say "Without its lens it is only a very expensive drainpipe."
object ladder "Idris has chalked his height on it, year by year. He is getting shorter."
object iron_door "Frozen fast. Whatever lies out there can wait until I know where to look."
object night hidden "Snow, stars and the moon: the night that the shutter kept out."
object chest "Idris’s chest, left open, with his lantern beside it. Socks and spare charts: nothing that is missing."
# The chest is not wanted: whatever is used on it says so, and says where it belongs.
use chalk on chest again keep CountThisQuest=false DisableHint=true:
    say "Idris’s chest wants nothing. The chalk is for his slate, down in the chart room."
use lens on chest again keep CountThisQuest=false DisableHint=true:
    say "Idris’s chest wants nothing. The lens belongs in the telescope."
use thread on chest again keep CountThisQuest=false DisableHint=true:
    say "Idris’s chest wants nothing. The thread is for Idris himself, down in the chart room."
minigame slats CMiniGamePuzzle chapter4/puzzle-puzzle HintTextLocaleID=text:HINT_PUZZLE_PUZZLE menu=chapter4/menu-puzzle
minigame sky CMiniGameConstellation chapter4/puzzle-constellation HintTextLocaleID=text:HINT_PUZZLE_CONSTELLATION menu=chapter4/menu-constellation
all ready

click shutter: play slats
won slats: sound slide, hide shutter fade=0, show night fade=0, say "The shutter folds away, and the night comes in.", fire ready
# The lens goes in before or after the shutter is folded away: what it is said to want next follows that.
test night_in: shutter hidden
on night_in: say "The lens is back in the telescope, and the night is in. Now for the eyepiece."
otherwise night_in: say "The lens is back in the telescope. Now the shutter must let the night in."
use lens on telescope again: sound clink, show glass, fire ready, fire night_in
on ready: show eyepiece
click eyepiece: play sky
won sky:
    disable eyepiece iron_door, show gallery_door fade=0
    wren "The figure has a star too few, and a silver line runs from the gap straight down to our own balcony. She has been here all along!"
    note chapter4_star
click gallery_door: go gallery


location 4 gallery "Balcony" back=dome ambient=breeze
coin coin
item thread "Silver thread" InventoryEmitter=enchanted
object vane "It points to Tuesday."
object owl "The owl of the verse, wide awake now. It has nothing to add."
object moon
object evening_star
test star_home: lattice hidden
click evening_star: fire star_home
on star_home: say "The evening star, keeping watch again, as the verse says."
otherwise star_home: say "The evening star, on its way back to the sky."
# The star and the moon want nothing once she is free: the thread is sent to Idris.
use thread on evening_star again keep CountThisQuest=false DisableHint=true:
    say "The star is free, and wants nothing more. The thread is for Idris, down in the chart room."
use thread on moon again keep CountThisQuest=false DisableHint=true:
    say "The moon wants nothing of it. The thread is for Idris, down in the chart room."
minigame moonstones CMiniGameRad chapter4/puzzle-rad HintTextLocaleID=text:HINT_PUZZLE_RAD menu=chapter4/menu-rad
# The verse's moon says what is left of it until the star is up.
test star_up: lattice hidden
click moon: fire star_up
on star_up: say "The moon has climbed, and the star keeps watch again, as the verse says."
otherwise star_up: say "The moon has climbed. Now the star must keep watch."

click lattice: play moonstones
won moonstones:
    sound shimmer, hide lattice fade=0, animate rise
    wait 3, show thread
click thread: say "Cool as a key. Idris will want to count again."
