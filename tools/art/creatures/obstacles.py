import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import cloud, hive, bee, flower, ding
for m in (cloud, hive, bee, flower, ding):
    m.textures()
anims = [cloud.anim(), hive.anim(), bee.anim(), flower.anim(), ding.anim()]
write_bundle('Bubbles', anims, {'pictures': res_pictures(bee.TEX, 2)})
