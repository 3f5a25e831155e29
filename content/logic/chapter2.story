# The Moonlit Garden. The green thread is shut in a moonflower, and Linnea's moonflowers are too thirsty to open.

item crank "Sluice crank"
item tap "Brass tap"
object thread3 AddPlaceObjectToPage=0

start: jot threads


location 1 lawn "Lawn" ambient=crickets
coin coin pond_coin
object frog "He has been kissed twice, Linnea says, and is no better for it."
object summerhouse_lamp "A lantern in the summerhouse, lit for a garden party that never quite began."
# The pond looks as if the water for the flowers might come from it: it sends the player to the sluice.
object pond "A painted pond, moon, lilies and all. The water for the moonflowers comes by the sluice in their bed."
use crank on pond again keep CountThisQuest=false DisableHint=true: say "Not the pond: the crank fits the sluice that waters the moonflower bed."
use tap on pond again keep CountThisQuest=false DisableHint=true: say "Not the pond: the tap goes in the barrel by the moonflower bed."
use crank on linnea again keep CountThisQuest=false DisableHint=true: say "Linnea wants her flowers watered. The crank fits the sluice by their bed."
use tap on linnea again keep CountThisQuest=false DisableHint=true: say "Linnea wants her flowers watered. The tap goes in the barrel by their bed."
# What else the lawn shows, the frog in the pond and the summerhouse's lantern, sends them on as well.
use crank on frog again keep CountThisQuest=false DisableHint=true: say "Not the frog: the crank fits the sluice that waters the moonflower bed."
use tap on frog again keep CountThisQuest=false DisableHint=true: say "Not the frog: the tap goes in the barrel by the moonflower bed."
use crank on summerhouse_lamp again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the crank fits the sluice by the moonflower bed."
use tap on summerhouse_lamp again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the tap goes in the barrel by the moonflower bed."
minigame gathering CMiniGameGarden chapter2/puzzle-garden HintTextLocaleID=text:HINT_PUZZLE_GARDEN menu=chapter2/menu-garden

enter lawn once:
    gardener "Mind the grass, it is still wet. Not with dew, worse luck: with paint."
    wren "I am looking for a green thread."
    gardener "In a garden! Well, you are in luck. It dived into my biggest moonflower, and the whole bed has been shut tight ever since."
    gardener "A good drink would open them. But I dropped the sluice crank in that border, and every creeping thing has moved in on top of it."
    jot chapter2_arrival, note chapter2_linnea
# What Linnea says follows what is left to do.
test linnea_crank: border active
test linnea_bloom: bed.blooms visible
click linnea: fire linnea_bloom
on linnea_bloom: gardener "Out, every one of them! Is your thread among them? Bring it here and let me see it."
otherwise linnea_bloom: fire linnea_crank
on linnea_crank: gardener "The crank is under that border. Pick the creeping things off it, one kind at a time."
otherwise linnea_crank: gardener "Crank in the sluice, tap in the barrel, water in the pipes. And be civil to the spiders."
click border: play gathering
won gathering: disable border, hide border_creatures fade=0, take crank
click path: go glasshouse

use thread on linnea:
    sound fanfare, jot thread3
    gardener "I can smell them from here! And that is your thread? I should have tied up the beans with it."
    wren "It holds the green in the sky, just after sunset. Has anyone else come through?"
    gardener "A woman in a hurry, with a violet thread round her wrist. She still stopped to repaint a slug."
    wait 0.5, end


location 2 glasshouse "Glasshouse" back=lawn ambient=breeze
coin coin
object rota "The watering rota: the rose three drops, the pear one, the mushroom four, the acorn two."
object lantern "It burns on nothing at all. In here, whatever is painted lit stays lit."
object ferns "Linnea’s ferns. They are the only things in the garden that never ask for water."
object bench_done hidden "Linnea’s potting bench. The tap was the one thing on it that I needed."
# The rota tells the gates their drops, and the glasshouse's lantern and ferns stand by: what is used on them is sent on.
use crank on rota again keep CountThisQuest=false DisableHint=true: say "The rota gives each gate its drops. The crank fits the sluice in the moonflower bed."
use tap on rota again keep CountThisQuest=false DisableHint=true: say "Not the rota: the tap goes in the barrel by the moonflower bed."
use crank on lantern again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the crank fits the sluice in the moonflower bed."
use tap on lantern again keep CountThisQuest=false DisableHint=true: say "Not the lantern: the tap goes in the barrel by the moonflower bed."
use crank on ferns again keep CountThisQuest=false DisableHint=true: say "The ferns never ask for water. The crank fits the sluice in the moonflower bed."
use tap on ferns again keep CountThisQuest=false DisableHint=true: say "The ferns never ask for water. The tap goes in the barrel by the moonflower bed."
minigame webs CMiniGameSpiders chapter2/puzzle-spiders HintTextLocaleID=text:HINT_PUZZLE_SPIDERS menu=chapter2/menu-spiders

enter glasshouse once:
    wren "A watering rota, all in drops. I had better copy it. And the spiders have knitted the far door shut."
    note chapter2_rota
click web: play webs
won webs: sound whoosh, hide web fade=0, show doorway fade=0, say "Untangled, the spiders take their knitting elsewhere."
click doorway: go bed

scene 1 pots back=glasshouse
search potting from=bench:
    snail1 snail2 snail3, scissors, acorn, moth, bell, horseshoe, teacup, mouse, spectacles, feather, ring
won potting: take tap, show glasshouse.bench_done


location 3 bed "Moonflower Bed" back=glasshouse ambient=crickets
coin coin
item thread "Green thread" InventoryEmitter=enchanted
object buds "Shut as tight as umbrellas. Something green glows inside the tallest."
object barrel "The barrel feeds the pipes, but it has lost its tap."
object barrel_done hidden "The tap is in; whatever water reaches the barrel will go on to the pipes."
object pipework "Bone dry. Whatever runs through them must come from the barrel."
object owl "An owl on the sluice house. It watches the gates as if it knew the rota too."
object sluice_done hidden "The gates stand at three, one, four and two drops, just as the rota says."
object blooms hidden "Out, every one of them, like a row of yawns."
object pipes_done hidden "Water runs through every pipe now, from the barrel to the moonflowers."
minigame plumbing CMiniGamePipes chapter2/puzzle-pipes HintTextLocaleID=text:HINT_PUZZLE_PIPES menu=chapter2/menu-pipes
all ready

click sluice: go gates
# The crank belongs to the sluice's close-up: used on the sluice in the bed, it is fitted there at once.
use crank on sluice again CountThisQuest=false DisableHint=true: go gates, fire crank_fitted
use crank on barrel again keep CountThisQuest=false DisableHint=true:
    say "Not the barrel: the crank fits the square socket by the gates."
use crank on pipework again keep CountThisQuest=false DisableHint=true:
    say "Not the pipes: the crank fits the square socket by the gates."
use crank on buds again keep CountThisQuest=false DisableHint=true:
    say "Not the flowers: the crank fits the square socket by the gates."
use crank on owl again keep CountThisQuest=false DisableHint=true:
    say "Not the owl: the crank fits the square socket by the gates."
use tap on sluice again keep CountThisQuest=false DisableHint=true: say "Not the sluice: the tap goes in the barrel."
use tap on barrel: sound clink, show fitted_tap barrel_done, fire ready, fire tap_water
# The tap says what the barrel still waits for: the water the sluice lets down, or nothing.
test tap_water: sluice_done visible
on tap_water: say "The tap is in, and the water has somewhere to go. The pipes are next."
otherwise tap_water: say "The tap is in. Now the barrel only wants the water that the sluice holds back."
use tap on pipework again keep CountThisQuest=false DisableHint=true: say "The pipes are fed from the barrel. The tap goes in that."
use tap on buds again keep CountThisQuest=false DisableHint=true: say "Not the flowers: the tap goes in the barrel that feeds their pipes."
use tap on owl again keep CountThisQuest=false DisableHint=true: say "Not the owl: the tap goes in the barrel by the pipes."
on ready: show pipes, disable pipework
click pipes: play plumbing
won plumbing:
    sound shimmer, hide pipes fade=0, show pipes_done fade=0, hide buds fade=1.5, show blooms fade=1.5
    wait 1.5, show thread
click thread: say "It smells of cut grass. Linnea should hear that her flowers are out.", note chapter2_bloom


close-up 4 gates of=bed
object socket "A square socket. The gates will not stir without their crank."
object gate1 Class=CQuestSliderObject SliderNumHours=5 SliderAnswer1=3
object gate2 Class=CQuestSliderObject SliderNumHours=5 SliderAnswer1=1
object gate3 Class=CQuestSliderObject SliderNumHours=5 SliderAnswer1=4
object gate4 Class=CQuestSliderObject SliderNumHours=5 SliderAnswer1=2
object skip Class=CQuestSkipButtonObject
lock watering CQuestLogicObjectChapter2SliderLock CustomParamObj*=@gate1,@gate2,@gate3,@gate4 ActivePageName=chapter2_rota

enter gates once: say "The gates share out the water by the rota, but the sluice wants its crank."
# Fitted here or from the bed, the crank does the same; the lock stands for the task either way.
any crank_fitted
use crank on socket CountThisQuest=false: fire crank_fitted
use tap on socket again keep CountThisQuest=false DisableHint=true: say "Not the socket: it wants the crank. The tap goes in the barrel by the bed."
on crank_fitted:
    sound ratchet, disable socket, begin watering, show handle gate1 gate2 gate3 gate4 skip
    say "Slide each gate to as many drops as its plant is allowed."
click skip: skip watering
won watering:
    sound unlock, hide skip fade=0, disable sluice, show bed.sluice_done, hide gates_shut, show gates_set, show stream, fire ready
    wait 2.5, go bed, say "Each gate stands at its plant’s share: the water runs by the rota now."
