/*
 * Keeps a fixed bank of proverb lines and hands it out three ways: its size, one entry by
 * position, or every entry as a list in fill order. Each entry is a UTF-16 literal in which every
 * character stands for one VNI byte as its Windows-1252 character. The text is passed on in that
 * form, with no change of character set. The three functions share only the constant array and
 * keep no state, so they can be called in any order. For every valid position, bankEntry(i) holds
 * the same text as proverbBank().at(i).
 */
#include <QStringList>
namespace legacy { int bankSize(); QString bankEntry(int); QStringList proverbBank(); }

#include <iterator>

namespace legacy {

namespace {

// The bank in fill order. Each character is one VNI byte written as its
// Windows-1252 character; every entry ends with one space.
constexpr const char16_t* kBank[] = {
    u"aùo raùch phaûi giöõ laáy leà ", // 0
    u"nhuïy vaøng boâng traéng laù xanh ", // 1
    u"caây coù coäi nöôùc coù nguoàn ", // 2
    u"tay laøm , haøm nhai . ", // 3
    u"trong buøn gì ñeïp baèng sen ", // 4
    u"anh em nhö theå tay chaân ", // 5
    u"thaân em nhö taám luïa ñaøo ", // 6
    u"baàu ôi thöông laáy bí cuøng ", // 7
    u"caù khoâng aên muoái caù öông ", // 8
    u"Ñöôïc laøm vua thua laøm giaëc ", // 9
    u"Ba ñoàng moät gaùnh ñaøn oâng ", // 10
    u"phuù quí sinh leã nghóa . ", // 11
    u"Thöông ngöôøi nhö theå thöông thaân ", // 12
    u"thaùng gieâng laø thaùng aên chôi ", // 13
    u"coõng raén caén gaø nhaø ", // 14
    u"Coâng cha nhö nuùi Thaùi sôn ", // 15
    u"Mua nhaàm chöù baùn khoâng nhaàm ", // 16
    u"Traêm naêm trong coõi ngöôøi ta ", // 17
    u"laù laønh ñuøm laù raùch . ", // 18
    u"con saâu laøm raàu noài canh ", // 19
    u"aên chöa no lo chöa tôùi ", // 20
    u"Yeâu treû thì treû ñeán nhaø ", // 21
    u"lieäu côm gaép maém . ", // 22
    u"Coù an cö môùi laïc nghieäp ", // 23
    u"Yeâu giaø thì giaø ñeå phuùc ", // 24
    u"Traâu buoäc gheùt traâu aên ", // 25
    u"aên cho no lo cho tôùi ", // 26
    u"Ñi ñeán nôi veà ñeán choán ", // 27
    u"aên coi noài ngoài coi höôùng ", // 28
    u"Yeâu nhau chín boû laøm möôøi ", // 29
    u"ba hoa chích choøe . ", // 30
    u"Ñoùi ruïng raâu, saàu ruïng toùc ", // 31
    u"aùo maëc sao qua khoûi ñaàu ", // 32
    u"Baûy möôi chöa goïi laø laønh ", // 33
    u"baùn gaø cho caùo . ", // 34
    u"aên caây naøo raøo caây aáy ", // 35
    u"Anh veà raùng hoïc chöõ nhu ", // 36
    u"seùt ñaùnh ngang tai . ", // 37
    u"voû quyùt daøy moùng tay nhoïn ", // 38
    u"Ma cuõ baét naït ma môùi ", // 39
    u"baûo moät ñaøng, laøm moät neûo. ", // 40
    u"ÔÛ choïn nôi chôi choïn baïn ", // 41
    u"Moät ngöôøi cöôøi, möôøi ngöôøi khoùc. ", // 42
    u"muùa rìu qua maét thôï . ", // 43
    u"Cha aên maën con khaùt nöôùc ", // 44
    u"uoáng nöôùc , nhôù nguoàn . ", // 45
    u"OÂng noùi gaø baø noùi vòt ", // 46
    u"Ta veà ta taém ao ta ", // 47
    u"beàn ngöôøi hôn beàn cuûa ", // 48
    u"Vaïn söï khôûi ñaàu nan . ", // 49
    u"beân taùm laïng, beân nöûa caân. ", // 50
    u"AÊn chaùo ñaù baùt . ", // 51
    u"Baøy ñöôøng cho chuoät chaïy . ", // 52
    u"bôùi loâng tìm veát . ", // 53
    u"AÊn khoâng ngon nguû khoâng yeân ", // 54
    u"Baùn tín baùn nghi . ", // 55
    u"Keû coù coâng ngöôøi coù cuûa ", // 56
    u"AÊn khoâng no lo khoâng tôùi ", // 57
    u"Baèng maët maø chaúng baèng loøng ", // 58
    u"hoïc hay caøy bieát . ", // 59
    u"Soáng ñeå daï cheát mang theo ", // 60
    u"Boû thì thöông vöông thì toäi ", // 61
    u"baïo phaùt baïo taøn . ", // 62
    u"buoân coù baïn baùn coù phöôøng ", // 63
    u"buùt sa gaø cheát . ", // 64
    u"caù lôùn nuoát caù beù . ", // 65
    u"Xöù muø thaèng choät laøm vua ", // 66
    u"daõ traøng xe caùt bieån Ñoâng ", // 67
    u"Naém taän tay day taän maët ", // 68
    u"neùm ñaù giaáu tay . ", // 69
    u"Naéng khoâng öa, möa khoâng chòu ", // 70
    u"xa maët , caùch loøng . ", // 71
    u"caét coå khoâng baèng ñoå röôïu ", // 72
    u"baét coùc boû dóa . ", // 73
    u"caù ñoái naèm treân coái ñaù ", // 74
    u"caù chaäu chim loàng . ", // 75
    u"baét taän tay day taän maët ", // 76
    u"vaøng thaät thì khoâng sôï löûa ", // 77
    u"buïng laøm daï chòu . ", // 78
    u"Ñoùi thì aên khaùt thì uoáng ", // 79
    u"taùm coäng baûy laø möôøi laêm ", // 80
    u"Caù meø moät löùa . ", // 81
    u"Vaïch aùo cho ngöôøi xem löng ", // 82
    u"Thaáy sang baét quaøng laøm hoï ", // 83
    u"doát ñaëc caùn mai . ", // 84
    u"Giaän thì giaän, thöông thì thöông. ", // 85
    u"ña nghi nhö Taøo Thaùo . ", // 86
    u"ñoùi thì ñaàu goái phaûi boø ", // 87
    u"- Ñaõi caùt tìm vaøng . ", // 88
    u"ñöôïc aên caû ngaõ veà khoâng ", // 89
    u"Ñaøo taän goác troác taän reã ", // 90
    u"Gioøi töø trong xöông gioøi ra ", // 91
    u"Doät töø treân noùc doät xuoáng ", // 92
    u"- Ñieác khoâng sôï suùng . ", // 93
    u"ñi vôùi ma maëc aùo giaáy ", // 94
    u"Ñoùi aên rau ñau uoáng thuoác ", // 95
    u"nhaøn cö vi baát thieän . ", // 96
    u"- Ñoàng saøng dò moäng . ", // 97
    u"Cha noù luù chuù noù khoân ", // 98
    u"ñuïc nöôùc beùo coø . ", // 99
    u"trong ñaàm gì ñeïp baèng sen ", // 100
    u"tìm anh nhö theå tìm chim ", // 101
    u"ñöùng nuùi naøy troâng nuùi noï ", // 102
    u"ñöùng muõi chòu saøo . ", // 103
    u"khoâng coù löûa sao coù khoùi ", // 104
    u"con gaø cheát vì tieáng gaùy ", // 105
    u"coù caây daây môùi leo ", // 106
    u"gaép löûa boû tay ngöôøi . ", // 107
    u"traêm soâng ñoå ra beå ", // 108
    u"coù boät môùi goät neân hoà ", // 109
    u"coù thoùc môùi boùc ra gaïo ", // 110
    u"Giaøu ñoåi baïn sang ñoåi vôï ", // 111
    u"giaän caù cheùm thôùt . ", // 112
    u"ñöôïc böõa naøo xaøo böõa aáy ", // 113
    u"ñöôïc ñaøng chaân leân ñaøng ñaàu ", // 114
    u"haù mieäng chôø sung . ", // 115
    u"Baàn cuøng sinh ñaïo taëc . ", // 116
    u"Coù voán roài môùi coù laõi ", // 117
    u"haù mieäng maéc quai . ", // 118
    u"Coù thöïc môùi vöïc ñöôïc ñaïo ", // 119
    u"keû caép gaëp baø giaø . ", // 120
    u"ñöôøng naøo cuõng tôùi La Maõ ", // 121
    u"Khaåu Phaät taâm xaø . ", // 122
    u"caùi khoù loù caùi khoân . ", // 123
    u"khoân ba naêm daïi moät giôø ", // 124
    u"Khoân ngoan ñaù ñaùp ngöôøi ngoaøi ", // 125
    u"khoâng thaày ñoá maøy laøm neân ", // 126
    u"Kieán tha laâu cuõng ñaày toå ", // 127
    u"caùi khoù boù caùi khoân . ", // 128
    u"Trôøi ñaùnh coøn traùnh böõa aên ", // 129
    u"Khoân aên caùi, daïi uoáng nöôùc. ", // 130
    u"laù ruïng veà coäi . ", // 131
    u"Laïy oâng toâi ôû buïi naøy ", // 132
    u"Laém moái toái naèm khoâng . ", // 133
    u"Giaøu nhôø baïn, sang nhôø vôï. ", // 134
    u"laém thaày nhieàu ma . ", // 135
    u"- Leân voi xuoáng choù . ", // 136
    u"lôøi chaøo cao hôn maâm coã ", // 137
    u"lôøi noùi khoâng caùnh maø bay ", // 138
    u"Giaøu hay maàn, baàn hay aên. ", // 139
    u"ñoùi aên vuïng, tuùng laøm caøn. ", // 140
    u"maùu chaûy ruoät meàm . ", // 141
    u"muõi daïi thì laùi chòu ñoøn ", // 142
    u"Maát boø môùi lo laøm chuoàng ", // 143
    u"Meøo khen meøo daøi ñuoâi . ", // 144
    u"meàm thì naén, raén thì buoâng. ", // 145
    u"lôøi noùi khoâng maát tieàn mua ", // 146
    u"luø khuø vaùc lu maø chaïy ", // 147
    u"loø doø nhö coø aên ñeâm ", // 148
    u"neùn baïc ñaâm toaïc tôø giaáy ", // 149
    u"yeâu cho voït, gheùt cho chôi. ", // 150
    u"Mieáng traàu laø ñaàu caâu chuyeän ", // 151
    u"moät caâu nhòn chín caâu laønh ", // 152
    u"quaân töû nhaát ngoân . ", // 153
    u"ngheøo cho saïch raùch cho thôm ", // 154
    u"maát loøng tröôùc ñöôïc loøng sau ", // 155
    u"meøo naøo caén mæu naøo . ", // 156
    u"nhìn maët maø baét hình dong ", // 157
    u"quyeàn huynh theá phuï . ", // 158
    u"Thöùc ñeâm môùi thaáy ñeâm daøi ", // 159
    u"quaû baùo nhaõn tieàn . ", // 160
    u"quaân sö quaït mo . ", // 161
    u"Tích tieåu thaønh ñaïi . ", // 162
    u"Voâ duyeân chöa noùi ñaõ cöôøi ", // 163
    u"- Danh baát hö truyeàn . ", // 164
    u"Thaéng khoâng kieâu baïi khoâng naûn ", // 165
    u"Gaùi hôn hai, trai hôn moät. ", // 166
    u"Nhieãu ñieàu phuû laáy giaù göông ", // 167
    u"gieo gioù aét gaët baõo . ", // 168
    u"Gaùi tham taøi trai tham saéc ", // 169
    u"côm khoâng laønh canh khoâng ngoït ", // 170
    u"oâng aên chaõ baø aên nem ", // 171
    u"Muoán aên laïi gaép cho ngöôøi ", // 172
    u"Höõu xaï töï nhieân höông . ", // 173
    u"côø baïc laø baùc thaèng baàn ", // 174
    u"Treû caäy cha, giaø caäy con. ", // 175
    u"Thaùnh nhaân ñaõi keû khuø khôø ", // 176
    u"aên chaët nhaët bò . ", // 177
    u"Nöûa chöõ cuõng laø thaày . ", // 178
    u"Moät chöõ cuõng laø thaày . ", // 179
    u"Con nhaø lính tính nhaø quan ", // 180
    u"Traùnh voû döa gaëp voû döøa ", // 181
    u"Ai coù thaân ngöôøi aáy lo ", // 182
    u"Cha anh huøng con haûo haùn ", // 183
    u"Ai cöôøi hôû möôøi caùi raêng ", // 184
    u"moät caây laøm chaúng neân non, ", // 185
    u"ai ñem con saùo sang soâng ", // 186
    u"con daïi caùi mang . ", // 187
    u"con hôn cha nhaø coù phuùc ", // 188
    u"Ai troàng khoai ñaát naøy ", // 189
    u"Meï haùt con khen hay ", // 190
    u"AÙch giöõa ñaøng quaøng vaøo coå ", // 191
    u"Baø Ba baùn baùnh boø . ", // 192
    u"say söa nghó cuõng hö ñôøi ", // 193
    u"Anh em boán beå laø nhaø ", // 194
    u"Daâu laø con, reã laø khaùch. ", // 195
    u"traêm daâu ñoå ñaàu taèm . ", // 196
    u"chim coù toå, ngöôøi coù toâng. ", // 197
    u"Ñeïp neát hôn ñeïp ngöôøi ", // 198
    u"buoàn nguû gaëp chieáu manh . ", // 199
    u"ñoùi cho saïch raùch cho thôm ", // 200
    u"toát goã hôn toát nöôùc sôn ", // 201
    u"khoân nhaø , daïi chôï . ", // 202
    u"aùo anh söùt chæ ñöôøng taø ", // 203
    u"Boû con teùp baét con toâm ", // 204
    u"boû cuûa chaïy laáy ngöôøi ", // 205
    u"Khoân aên ngöôøi, daïi ngöôøi aên. ", // 206
    u"Boán muøa xuaân haï thu ñoâng ", // 207
    u"caùi mieäng laøm haïi caùi thaân ", // 208
    u"Caùi neát ñaùnh cheát caùi ñeïp ", // 209
    u"Laøm trai cho ñaùng neân trai ", // 210
    u"Cha laøm thaày con baùn saùch ", // 211
    u"Cha meï cuù ñeû con tieân ", // 212
    u"Cha meï hieàn sinh con thaûo ", // 213
    u"Daïy con daïy thöôû coøn thô ", // 214
    u"Giaø quen vieäc, treû quen aên. ", // 215
    u"thaät thaø laø cha thaèng daïi ", // 216
    u"Côø gian baïc laän . ", // 217
    u"gaø nhaø boâi maët ñaù nhau ", // 218
    u"gaø queø aên quaån coái xay ", // 219
    u"maïnh vì gaïo, baïo vì tieàn. ", // 220
    u"Maïnh duøng söùc, yeáu duøng möu. ", // 221
    u"Leõ thaày ñaïo, gaïo thaày tu. ", // 222
    u"Caû vuù laáp mieäng em . ", // 223
    u"Trai tay traùi, gaùi tay maët. ", // 224
    u"Kheùo aên noùi kheùo goùi môû ", // 225
    u"Ñaàu ñoäi trôøi chaân ñaïp ñaát ", // 226
    u"Ñeøn nhaø ai naáy saùng . ", // 227
    u"giaø nhaân ngaõi non vôï choàng ", // 228
    u"Ñen nhö coät nhaø chaùy . ", // 229
    u"Heo cheát khoâng sôï nöôùc soâi ", // 230
    u"hoûi vôï phaûi cöôùi lieàn tay ", // 231
    u"kheùo vaù hôn vuïng may . ", // 232
    u"khoân neân quan, gan neân giaøu. ", // 233
    u"huøm döõ chaúng aên thòt con ", // 234
    u"giaøu uùt aên khoù uùt chòu ", // 235
    u"giuùp lôøi khoâng ai giuùp cuûa ", // 236
    u"giaø neùo ñöùt daây . ", // 237
    u"nhaân chi sô tính boån thieän ", // 238
    u"laøm ngheà gì aên ngheà aáy ", // 239
    u"Laáy chæ buoäc chaân voi . ", // 240
    u"thaät thaø laø cha quæ quaùi ", // 241
    u"AÊn nhö muùa, noùi nhö haùt. ", // 242
    u"khoâng môï thì chôï vaãn ñoâng ", // 243
    u"kyø ñaø laø cha caéc keù ", // 244
    u"Tieân hoïc leã haäu hoïc vaên ", // 245
    u"- Ñi guoác trong buïng . ", // 246
    u"nhaát caän thaân nhì caän laân ", // 247
    u"No neân buït ñoùi neân ma ", // 248
    u"laáy vaûi thöa che maét thaùnh ", // 249
    u"Trai tröùng caù, gaùi maù hoàng. ", // 250
    u"ngoài maùt aên baùt vaøng . ", // 251
    u"naéng chieàu naøo, che chieàu aáy. ", // 252
    u"göøng caøng giaø caøng cay . ", // 253
    u"choù suûa laø choù khoâng caén ", // 254
    u"choù ngaùp phaûi ruoài . ", // 255
    u"aên böõa gioã, loã böõa caøy. ", // 256
    u"gaáu où nhö choù vôùi meøo ", // 257
    u"Baét thang leân hoûi oâng trôøi ", // 258
    u"chaùy nhaø loøi maët chuoät . ", // 259
    u"baùnh ít ñi, baùnh qui laïi. ", // 260
};

} // namespace

// std::size counts the array's rows at compile time, so adding or removing a row changes the
// result with no other edit; with the rows as shown it is 261.
int bankSize()
{
    return static_cast<int>(std::size(kBank));
}

// Returns an empty string for any position outside 0 to bankSize() - 1; e.g. both -1 and 261 give
// an empty string, while 0 gives the first row. Every row ends in a space, so an empty result can
// only mean an out-of-range position.
QString bankEntry(int pos)
{
    if (pos < 0 || pos >= bankSize())
        return {};
    // fromUtf16 on the null-terminated literal copies the code units as they are, so the caller
    // gets the byte-per-character VNI form rather than Unicode Vietnamese.
    return QString::fromUtf16(kBank[pos]);
}

// Builds a new list on each call, so callers may change it freely; entry i of the list is kBank
// row i.
QStringList proverbBank()
{
    QStringList bank;
    // The size is known in advance, so the list never has to grow while it is filled.
    bank.reserve(bankSize());
    for (const char16_t* entry : kBank)
        bank.append(QString::fromUtf16(entry));
    return bank;
}

} // namespace legacy
