# The Last Lighthouse. The blue thread has smothered the wick. The lamp needs oil, two prisms and a bearing for the boat.

item compass "Compass"
parts prisms "Lens prisms" AlwaysShowCounter=true: signal_prism wall_prism
object thread5 AddPlaceObjectToPage=0

start: jot threads


location 1 jetty "Jetty" ambient=surf
coin coin
object boat "The Kittiwake. She has been a quarter of a mile from home since the paint dried."
object pool "The tide has been just about to come in for forty years."
object lantern "Bram’s spare lantern. Its glass is clean, but he trusts only the big lamp."
object rope "A good rope, coiled the sailor’s way. The lamp needs nothing tied."
# What is done answers as done.
object signals_done hidden "Tilly has answered, and the lamps hang quiet. The prism came down from them."
object shed_done hidden "Bram’s shed. The compass was the one thing under everything that I needed."

enter jetty once:
    wait 0.6
    keeper "Forty years I’ve kept that light, and it’s put out by a bit of blue wool. And my Tilly still at sea!"
    wren "It isn’t wool, it’s the colour of the sea at dusk. I’ve come to take it home."
    keeper "Then take it off my wick. Start the oil pump, find the two prisms it knocked out of the lens, and work out where she is."
    wren "And what will you do?"
    keeper "Worry. Somebody has to."
    jot chapter5_arrival, note chapter5_lamp
# Bram speaks of what the lamp still lacks; until his compass is found, of where things went.
click bram: fire bram_lit
test bram_lit: beam visible
test bram_match: gallery.wick active
test bram_chart: quarters.chart_table active
test bram_compass: shed active
test bram_oil: pumps.pump active
test bram_prisms: gallery.lens active
on bram_lit: keeper "She’s burning again! Now give me that blue thread, lass, before it finds another wick."
otherwise bram_lit: fire bram_match
on bram_match: keeper "Oil, prisms and bearing, all in. She only wants a match now."
otherwise bram_match: fire bram_chart
on bram_chart: fire bram_compass
on bram_compass:
    keeper "One prism flew into the signal lamps. The other rolled behind my pictures. My compass is in the shed, under everything."
otherwise bram_compass: keeper "Tilly’s chart is on my table. Plot her course, and mind what lies under it."
otherwise bram_chart: fire bram_oil
on bram_oil: keeper "The lamp burns nothing without oil. Get the pump going; it’s under my room."
otherwise bram_oil: fire bram_prisms
on bram_prisms: keeper "She has her oil. Now the lens wants its two prisms back."
otherwise bram_prisms: keeper "Oil and prisms, good. Now turn her to Tilly’s bearing. It’s a lighthouse, lass, not a riddle."
click door: go quarters
# A match wants the wick up the tower; elsewhere it says so.
use matches on lantern again keep CountThisQuest=false DisableHint=true:
    say "Bram trusts only the big lamp. This match is for the wick up the tower."

minigame tune CMiniGameMemory chapter5/puzzle-memory HintTextLocaleID=text:HINT_PUZZLE_MEMORY menu=chapter5/menu-memory
click signals: play tune
won tune:
    disable signals, show signal_prism signals_done fade=0, sound clink
    say "Tilly answers “What kept you?” And the ropes have shaken a prism down onto the dock."

# The thread is home the moment it is handed over, as in every chapter; the sail answers it.
use compass on bram again keep CountThisQuest=false DisableHint=true: say "Bram wants his lamp lit. The compass goes in the mount by Tilly’s chart."
use thread on bram:
    sound fanfare, jot thread5
    hide boat, show home_boat fade=1.5, sound toll after=1, wait 1.5
    keeper "There’s her sail! And she’ll say she was never lost at all."
    wren "That makes five. Only the violet one is left, and Odile with it."
    keeper "Then off you go. I’ll leave the light on for you."
    wait 0.5, end

scene 1 boat_shed back=jetty
search tackle from=shed:
    fish1 fish2 fish3, shell, bell, horseshoe, snail, teacup, mouse, spyglass, crown, star, watch, feather
won tackle: take compass, show jetty.shed_done


location 2 quarters "Bram’s Room" back=jetty ambient=breeze
item matches "Matches"
item key "Pump room key"
item bearing "Tilly’s bearing"
coin coin
object hatch "The pump room is padlocked. Bram hides the key from the tide, he says."
object stove "The kettle has been on the point of boiling for years."
object boots "Size fourteen, and still damp."
object porthole "A round picture of the sea, inside a square one."
object shelf_bottle "Cod-liver oil. The lamp wants better, and it is under this room, in the tank."
object shelf_teacup "Cold tea, forgotten. Bram makes a cup and then goes to look at the sea."
object picture_whole1 picture_whole2 picture_whole3 "Bram’s pictures, whole again: the harbour, the lamp and the sea floor."
object chart_done hidden "Tilly’s course is plotted, square by square, with Bram’s compass set on it."

click stairs: go gallery
click chart_table: go chart
# The compass belongs in the chart's mount: used on the table, it leads there still in hand, and is kept.
use compass on chart_table again keep ClearSelection=false CountThisQuest=false DisableHint=true:
    go chart DontClearInventorySelection=true, say "The compass goes in the mount beside the chart. I can set it there."
minigame pictures CMiniGamePicturePuzzle chapter5/puzzle-picturepuzzle HintTextLocaleID=text:HINT_PUZZLE_PICTUREPUZZLE menu=chapter5/menu-picturepuzzle
click picture: play pictures
won pictures:
    hide picture fade=0, show picture_whole1 picture_whole2 picture_whole3 fade=0, show wall_prism fade=0, sound clink
    say "The pictures are whole again, and a prism drops out from behind them."
use key on hatch: sound unlock, show pump_way, open pumps, begin pressure
# The hatch wants its key, and the chart its compass: what else is carried here is sent on.
use compass on hatch again keep CountThisQuest=false DisableHint=true: say "Not the hatch: it wants its key. The compass goes in the mount by Tilly’s chart."
use matches on hatch again keep CountThisQuest=false DisableHint=true: say "Not the hatch: it wants its key. This match is for the wick up the tower."
use prisms on hatch again keep CountThisQuest=false DisableHint=true: say "Not the hatch: it wants its key. The prisms go in the lens up the tower."
use matches on chart_table again keep CountThisQuest=false DisableHint=true: say "Not near Tilly’s chart! This match is for the wick up the tower."
use prisms on chart_table again keep CountThisQuest=false DisableHint=true: say "Not the chart: the prisms go in the lens up the tower."
use bearing on hatch again keep CountThisQuest=false DisableHint=true: say "Not the hatch: it wants its key. Tilly’s note is for the lamp’s ring."
click pump_way: go pumps
click bearing: say "A note in Tilly’s hand: “Turn the lamp north-east.” It is for the lamp’s ring."


close-up 5 chart of=quarters
# Solved, it stays drawn with the course lit until the close-up is left.
lock course CQuestLogicObjectChapter5MapLock disabled DontDestroyWhenDoneUntilExitFromLocation=true
object mount "An empty mount. Without a compass I cannot tell which way is north."
object skip Class=CQuestSkipButtonObject
# Until the compass is set, the squares say what they wait for, and send the compass, still in hand, to its mount.
object squares "Not yet: until the compass is in its mount I cannot tell which way is north, nor where her course runs."
use compass on squares again keep ClearSelection=false CountThisQuest=false DisableHint=true:
    say "Not on the chart itself: the compass goes in the mount beside it, to show which way is north."
# The match and the prisms are for the lamp: the chart and its mount send them up the tower.
use matches on squares again keep CountThisQuest=false DisableHint=true: say "Not on the chart itself: this match is for the wick up the tower."
use matches on mount again keep CountThisQuest=false DisableHint=true: say "Not near Tilly’s chart! This match is for the wick up the tower."
use prisms on squares again keep CountThisQuest=false DisableHint=true: say "Not on the chart itself: the prisms go in the lens up the tower."
use prisms on mount again keep CountThisQuest=false DisableHint=true: say "The mount wants the compass. The prisms go in the lens up the tower."

enter chart once: begin course, say "Tilly’s course home goes on this chart, square by square."
use compass on mount:
    sound clink, show set_compass quarters.chart_compass skip, allow course, disable squares, note help_compass1
    say "Tilly’s route is on the back of the chart. I have copied it into my notebook."
click skip: skip course
# The Skip goes at once, not beside the praise.
won course:
    sound slide, hide skip fade=0, show route, disable chart_table, show key bearing quarters.chart_done
    wait 2.5, go quarters, say "That is her course home. And a key and a scroll were lying under the chart all along."


location 3 pumps "Pump Room" back=quarters ambient=clockwork
coin coin
object tank "Enough oil for a thousand nights, if only one of them would begin."
object hammer "Bram’s hammer. It has mended everything here twice; I’ll leave it be."
object flywheel "This cog carries the pump’s work up the tower, once the pump is going."
object running_wheel hidden "The cog turns with the pump now, carrying oil up the tower to the lamp."
object pump_done hidden "The pump thuds away steadily: oil at three, air at five, as Bram wants them."
object sconce "It burns, but it is fixed to the wall. The wick up the tower wants a match of its own."

click pump: go levers
# The pump sends on from the room what its dials send on close up.
use matches on pump again keep CountThisQuest=false DisableHint=true: say "Not near the oil! This match is for the wick up the tower."
use prisms on pump again keep CountThisQuest=false DisableHint=true: say "Not the pump: the prisms go in the lens up the tower."
use bearing on pump again keep CountThisQuest=false DisableHint=true: say "Not the pump: Tilly’s note is for the ring that turns the lamp."
use matches on sconce again keep CountThisQuest=false DisableHint=true:
    say "It burns already. This match is for the wick up the tower."


close-up 6 levers of=pumps
lock pressure CQuestLogicObjectChapter5LeverLock CustomParamObj*=@lever1,@lever2,@lever3,@lever4,@dial1,@dial2 ActivePageName=chapter5_pump DontDestroyWhenDoneUntilExitFromLocation=true
# A stop counts from the top. The levers start with both needles at 4, on the dial, where one notch of any lever
# moves its needle by the number on its plate, but for the "+4" lever a notch down: 0 lies past the dial's end,
# where that needle stops.
object lever1 Class=CQuestLeverObject SliderNumHours=3 SliderCurrentHour=0 SliderWidth=76 SliderHeight=44 cursor=finger
object lever2 lever3 Class=CQuestLeverObject SliderNumHours=3 SliderCurrentHour=1 SliderWidth=76 SliderHeight=44 cursor=finger
object lever4 Class=CQuestLeverObject SliderNumHours=3 SliderCurrentHour=2 SliderWidth=76 SliderHeight=44 cursor=finger
object dial1 "Oil pressure. Bram wants it at three."
object dial2 "Air pressure. Bram wants it at five."
object plate1 "Each notch up on this lever raises the oil by three."
object plate2 "Each notch up on this lever lowers the oil by two."
object plate3 "Each notch up on this lever raises the air by four."
object plate4 "Each notch up on this lever lowers the air by three."
# The pump wants no things: what is carried to its dials is sent up the tower.
use matches on dial1 again keep CountThisQuest=false DisableHint=true: say "Not near the oil! This match is for the wick up the tower."
use prisms on dial1 again keep CountThisQuest=false DisableHint=true: say "Not the pump: the prisms go in the lens up the tower."
use bearing on dial1 again keep CountThisQuest=false DisableHint=true: say "Not the pump: Tilly’s note is for the ring that turns the lamp."
use matches on dial2 again keep CountThisQuest=false DisableHint=true: say "Not near the oil! This match is for the wick up the tower."
use prisms on dial2 again keep CountThisQuest=false DisableHint=true: say "Not the pump: the prisms go in the lens up the tower."
use bearing on dial2 again keep CountThisQuest=false DisableHint=true: say "Not the pump: Tilly’s note is for the ring that turns the lamp."
object skip Class=CQuestSkipButtonObject

enter levers once: note chapter5_pump
enter levers: say "The needles stop at the dial's ends. Bram wants oil at 3, air at 5; it is in my notebook."
click skip: skip pressure
won pressure:
    sound ratchet, hide skip fade=0, hide flywheel, show running_wheel pump_done, hide pumps.pump_gauges, show pumps.pump_set, disable pump
    fire ready
    wait 2.5, go pumps, say "The pump thuds into life, and oil climbs the tower."


location 4 gallery "Lamp Room" back=quarters ambient=breeze
coin coin
item thread "Blue thread" InventoryEmitter=enchanted
object lens "Two prisms are missing from the lens. It takes them both at once."
object ring "This turns the lamp. Tilly’s bearing, the scroll from under her chart, will aim it."
object wick "The wick is soaked in oil, and the thread is loosening round it. It only wants a match." inactive
object tangle "The blue thread clings to the wick. It will not let go of a lamp that cannot shine."
object spyglass "Tilly is out there, mending a net and not looking worried in the least."
object boat
object set_prism1 set_prism2 hidden "Both prisms are back in the lens, and it is whole."
object ring_set hidden "The ring stands at north-east, by Tilly’s note."
object flame hidden "The lamp burns bright, turned to Tilly’s bearing. She will see it from far out."
# Tilly's sail answers for the lamp once it burns.
test boat_lit: flame visible
click boat: fire boat_lit
on boat_lit: say "Tilly’s sail, far out, and the beam has found her. She will make the harbour now."
otherwise boat_lit: say "Tilly’s sail, far out and waiting. Once the lamp burns her way, she will find the harbour."
all ready

use prisms on lens: sound clink, show set_prism1 set_prism2, fire ready
use bearing on lens again keep CountThisQuest=false DisableHint=true: say "Not the lens: Tilly’s note is for the ring that turns the lamp."
use bearing on set_prism1 again keep CountThisQuest=false DisableHint=true: say "Not the lens: Tilly’s note is for the ring that turns the lamp."
use bearing on set_prism2 again keep CountThisQuest=false DisableHint=true: say "Not the lens: Tilly’s note is for the ring that turns the lamp."
# The compass is for the chart's mount downstairs; the ring and the lens want what the chart gives.
use compass on ring again keep CountThisQuest=false DisableHint=true:
    say "Not the compass: it goes by Tilly’s chart, in Bram’s room. Her bearing will aim this ring."
use compass on lens again keep CountThisQuest=false DisableHint=true:
    say "Not the compass: it goes in the mount by Tilly’s chart, in Bram’s room. The lens wants prisms."
use compass on set_prism1 again keep CountThisQuest=false DisableHint=true:
    say "Not the compass: it goes in the mount by Tilly’s chart, in Bram’s room."
use compass on set_prism2 again keep CountThisQuest=false DisableHint=true:
    say "Not the compass: it goes in the mount by Tilly’s chart, in Bram’s room."
use matches on ring again keep CountThisQuest=false DisableHint=true: say "Not the ring: this match is for the wick, once the lamp has all it needs."
use prisms on ring again keep CountThisQuest=false DisableHint=true: say "Not the ring: the prisms go in the lens beside it."
use matches on lens again keep CountThisQuest=false DisableHint=true: say "Not the lens: this match is for the wick, once the lamp has all it needs."
use bearing on ring:
    sound ratchet, animate aim, show ring_set, fire ready
    say "I set the ring by Tilly’s note, and the lamp swings round to the north-east."
# The thread lets go only once the lamp can shine; until it is lit, a click passes through it to the wick.
on ready: disable tangle, enable wick
use matches on tangle again keep CountThisQuest=false DisableHint=true:
    say "Not yet: the thread holds the wick until the lamp has its oil, both prisms and Tilly’s bearing."
use matches on wick:
    sound whoosh, show flame fade=1.0, hide tangle fade=1.0, unveil jetty.beam, show thread
    say "The beam leaps out to sea, and the thread drops to the floor."
click thread: say "Cool as deep water. Bram will want to see it go."
