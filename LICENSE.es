Español (traducción)
--------------------

1. Puede usar este programa, así como copiarlo y distribuirlo, en código
   fuente o compilado, gratuitamente y para cualquier fin no comercial,
   siempre que esta licencia acompañe a cada copia.

2. Puede modificar el programa y distribuir el programa modificado en las
   mismas condiciones, siempre que las modificaciones estén señaladas como
   suyas.

3. Todo uso comercial, en particular la venta del programa o de copias de
   él, o su distribución como parte de un producto o de un servicio que se
   vende, requiere el consentimiento previo y por escrito de los autores.

4. EXENCIÓN DE GARANTÍA. El programa se ofrece «tal cual», sin garantía de
   ningún tipo, ni expresa ni implícita, incluidas, entre otras, las
   garantías de comerciabilidad, de idoneidad para un fin determinado y de
   no infracción. En la medida en que lo permita la ley, en ningún caso
   serán los autores responsables de ninguna reclamación, daño u otra
   responsabilidad, ya sea por vía contractual, extracontractual o de otro
   tipo, que se derive del programa, de su uso o de cualquier otro trato
   con él, o que guarde relación con ellos.

Esta es una traducción; si difiere de la versión alemana, prevalece la
versión alemana.
