import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import penguin
which = sys.argv[1:] or ['penguin']
if 'penguin' in which:
    penguin.textures(); write_single('penguin', penguin.anim())
if 'crab' in which:
    import crab
    crab.textures(); write_single('crab', crab.anim())
if 'toad' in which:
    import toad
    toad.textures(); write_single('froggy_tmp', toad.anim())
if 'firefly' in which:
    import firefly
    firefly.textures(); write_single('Firefly', firefly.anim())
